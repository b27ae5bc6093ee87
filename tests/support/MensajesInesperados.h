#pragma once

#include "platform/ui/ScriptedAnswers.h"

#include <gtest/gtest.h>

// While it lives, a message box that no answerer of the test itself takes is answered with its
// default instead of waiting for a person, and fails the test when this goes: a window that
// starts complaining makes its test fail instead of hang. A test that expects a message installs
// its own ui::ScriptedAnswers, which takes the messages while it lives.
class MensajesInesperados
{
public:
    MensajesInesperados() = default;
    MensajesInesperados(const MensajesInesperados &) = delete;
    MensajesInesperados &operator=(const MensajesInesperados &) = delete;
    ~MensajesInesperados()
    {
        for (const ui::Message &mensaje : respuestas_.messages())
            ADD_FAILURE() << "Mensaje inesperado: " << mensaje.text.toStdString();
    }

private:
    ui::ScriptedAnswers respuestas_;
};
