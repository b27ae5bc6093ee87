#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// The windows tests wait for, each by a timer owned by one object that the end of every test
// empties: an action whose window never opened (what some tests check) waits no longer than its
// test and never acts on a later test's window.
inline QObject &EsperasDeVentanas()
{
    static QObject *esperas = nullptr;
    if (!esperas) {
        esperas = new QObject(qApp);
        struct AlTerminarLaPrueba : ::testing::EmptyTestEventListener {
            void OnTestEnd(const ::testing::TestInfo &) override { qDeleteAll(esperas->children()); }
        };
        ::testing::UnitTest::GetInstance()->listeners().Append(new AlTerminarLaPrueba);
    }
    return *esperas;
}

// A click that opens a modal window does not return until the window closes: schedule with this,
// before the click, what the person does in that window. `accion` runs on the first visible
// top-level window of type T that appears during the test, however long the machine takes to
// show it; it must close it.
template <typename T> void AlAbrirse(std::function<void(T &)> accion)
{
    auto *espera = new QTimer(&EsperasDeVentanas());
    QObject::connect(espera, &QTimer::timeout, [espera, accion = std::move(accion)] {
        for (QWidget *ventana : QApplication::topLevelWidgets())
            if (auto *buscada = qobject_cast<T *>(ventana); buscada && buscada->isVisible()) {
                espera->stop();
                espera->deleteLater();
                accion(*buscada);
                return;
            }
    });
    espera->start(10);
}
