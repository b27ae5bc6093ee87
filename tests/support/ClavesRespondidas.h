#pragma once

#include "quor/foundation/utiles/TFormPedirPassword.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers the password prompts that open from now on, in order, with `respuestas`, and counts
// them: a gate that asks nothing leaves the count at 0.
//
//     ClavesRespondidas claves({"mala"});
//     EXPECT_FALSE(PuertaDeAcceso());
//     EXPECT_EQ(claves.preguntas(), 1);
class ClavesRespondidas
{
public:
    explicit ClavesRespondidas(QStringList respuestas) : respuestas_(std::move(respuestas)) { esperar(); }
    ~ClavesRespondidas() { QCoreApplication::processEvents(); } // no answer is left for a later test
    int preguntas() const { return preguntas_; }

private:
    void esperar()
    {
        QTimer::singleShot(0, [this] {
            auto *dialogo = qobject_cast<TFormPedirPassword *>(QApplication::activeModalWidget());
            if (!dialogo || respuestas_.isEmpty())
                return;
            ++preguntas_;
            const QString respuesta = respuestas_.takeFirst();
            esperar();
            dialogo->EditPassword->clear();
            QTest::keyClicks(dialogo->EditPassword, respuesta);
            dialogo->BtnAceptar->click();
        });
    }

    QStringList respuestas_;
    int preguntas_ = 0;
};
