# Makes a sample office folder and starts Quor over it; the program saves a picture of its main window
# and ends. Fails when the program crashes or ends with an error before its window is up: start-up makes
# windows before and after the data module, an order that no test of a single window runs.
file(REMOVE_RECURSE ${CARPETA})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${MUESTRA} ${CARPETA}/quor
                RESULT_VARIABLE hecho)
if(NOT hecho EQUAL 0)
  message(FATAL_ERROR "The sample folder could not be made: ${hecho}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QUOR_HOME=${CARPETA}/quor
                        QUOR_ENGINE_CONFIG=${CARPETA}/quor/engine.cfg QUOR_SCREENSHOT=${CARPETA}/quor.png ${QUOR}
                RESULT_VARIABLE hecho TIMEOUT 120)
if(NOT hecho EQUAL 0 OR NOT EXISTS ${CARPETA}/quor.png)
  message(FATAL_ERROR "Quor did not start over the sample folder: ${hecho}")
endif()
