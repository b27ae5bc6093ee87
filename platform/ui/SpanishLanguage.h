#pragma once

#include <QLocale>

#include <memory>

class QApplication;
class QTranslator;

namespace ui {

// Makes a program speak Spanish (Argentina) while it lives: Qt's own dialogs translated (file
// dialogs, standard buttons, context menus), calendars and dates with Spanish names, while numbers
// keep the program's notation ("." for decimals, "," for thousands) in every number box. Every
// program makes one right after its application object.
class SpanishLanguage
{
public:
    explicit SpanishLanguage(QApplication &app);
    ~SpanishLanguage();
    SpanishLanguage(const SpanishLanguage &) = delete;
    SpanishLanguage &operator=(const SpanishLanguage &) = delete;

    // False when Qt's Spanish translations are not installed: its dialogs then stay in English,
    // everything else holds.
    bool translated() const { return translated_; }

private:
    QLocale previous_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> missingTexts_;
    std::unique_ptr<QObject> numberNotation_;
    bool translated_ = false;
};

} // namespace ui
