# One set of precompiled headers for the whole tree, compiled once per kind of target and reused by
# every library and program of that kind: the Qt and standard headers most files include cost more to
# parse than most of our own files. A target that never reaches Qt Widgets gets the Core set only, so
# a layer kept free of windows cannot lean on a window header the precompiled set would slip in.
include(${CMAKE_CURRENT_LIST_DIR}/TargetsUnder.cmake)

set(QUOR_PCH_CORE
    <QString> <QStringList> <QList> <QHash> <QMap> <QVariant> <QDate> <QDateTime> <QFile> <QDir>
    <QFileInfo> <QObject> <QTemporaryDir>
    <algorithm> <array> <cmath> <functional> <memory> <optional> <stdexcept> <vector>)
set(QUOR_PCH_WIDGETS ${QUOR_PCH_CORE}
    <QWidget> <QApplication> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox>
    <QBoxLayout> <QFormLayout> <QTableView> <QTreeWidget> <QTabWidget> <QDateEdit>
    <QDoubleSpinBox> <QHeaderView> <QMenu> <QAction> <QTimer> <QImage>)
set(QUOR_PCH_TESTS ${QUOR_PCH_WIDGETS} <gtest/gtest.h>)

# Each set is compiled by a host target of its own that links the least its users link: a compiler
# refuses a precompiled header made with a definition (QT_PRINTSUPPORT_LIB, say) its user lacks, while
# the Qt headers of the set never look at the definitions a user adds.
set(_pch_source ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaderHost.cpp)
add_library(quor_pch_core STATIC ${_pch_source})
target_link_libraries(quor_pch_core PRIVATE Qt6::Core)
target_precompile_headers(quor_pch_core PRIVATE ${QUOR_PCH_CORE})
add_library(quor_pch_widgets STATIC ${_pch_source})
target_link_libraries(quor_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(quor_pch_widgets PRIVATE ${QUOR_PCH_WIDGETS})

# _quor_reaches_widgets(<target> <out>): whether <target> links Qt Widgets, directly or through the
# libraries it links.
function(_quor_reaches_widgets target out)
  get_property(known GLOBAL PROPERTY _quor_widgets_${target} SET)
  if(known)
    get_property(result GLOBAL PROPERTY _quor_widgets_${target})
    set(${out} ${result} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY _quor_widgets_${target} FALSE)
  set(result FALSE)
  if(target STREQUAL "Qt6::Widgets")
    set(result TRUE)
  elseif(TARGET ${target})
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      _quor_reaches_widgets(${link} reaches)
      if(reaches)
        set(result TRUE)
        break()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY _quor_widgets_${target} ${result})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# quor_share_precompiled_headers(): gives every static library and program of the tree the set of its
# kind; the test programs get the tests' set, compiled by their shared main.
function(quor_share_precompiled_headers)
  if(TARGET quor_test_main)
    target_precompile_headers(quor_test_main PRIVATE ${QUOR_PCH_TESTS})
  endif()
  _quor_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target MATCHES "^quor_pch_|^quor_test_main$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    if(own)
      continue()
    endif()
    _quor_reaches_widgets(${target} widgets)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(TARGET quor_test_main AND "quor_test_main" IN_LIST links)
      target_precompile_headers(${target} REUSE_FROM quor_test_main)
    elseif(widgets)
      target_precompile_headers(${target} REUSE_FROM quor_pch_widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM quor_pch_core)
    endif()
  endforeach()
endfunction()
