/*
 * Switches Qt to Spanish for the object's lifetime through three channels: the default locale, two
 * stacked translators and an event filter on the application. The constructor installs them and
 * the destructor restores the locale found before. Number boxes are changed one by one as they are
 * polished, so a box needs no code of its own.
 */
#include "platform/ui/SpanishLanguage.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

// The Argentine locale writes "1.234,5"; number boxes take the program's "1,234.5" instead. Date
// boxes keep the Spanish locale for their calendars.
class NumberNotation : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *box = qobject_cast<QAbstractSpinBox *>(watched);
            // QDateTimeEdit is itself a QAbstractSpinBox, so date boxes have to be excluded by
            // name.
            if (box && !qobject_cast<QDateTimeEdit *>(box))
                box->setLocale(QLocale::c());
        }
        // The event goes on to the box, which still needs its own polishing.
        return false;
    }
};

// The few texts of Qt's file dialogs that its Spanish translations leave out: the kinds of the
// entries in the dialog's list ("Folder").
class MissingQtTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> texts{{"Folder", QStringLiteral("Carpeta")},
                                                      {"Drive", QStringLiteral("Unidad")},
                                                      {"Unknown", QStringLiteral("Desconocido")},
                                                      {"%1 File", QStringLiteral("Archivo %1")}};
        // A text not in the table yields a null string, which makes Qt go on to the next
        // translator.
        return texts.value(QByteArray(sourceText));
    }
    // The base class, with no file loaded, would report itself empty although this one answers
    // from its table.
    bool isEmpty() const override { return false; }
};

} // namespace

SpanishLanguage::SpanishLanguage(QApplication &app)
    : translator_(std::make_unique<QTranslator>()), missingTexts_(std::make_unique<MissingQtTexts>()),
      numberNotation_(std::make_unique<NumberNotation>())
{
    const QLocale spanish(QLocale::Spanish, QLocale::Argentina);
    QLocale::setDefault(spanish);
    app.installEventFilter(numberNotation_.get());
    // The load falls back from the country to the language: qtbase_es_AR is tried before
    // qtbase_es.
    translated_ = translator_->load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (translated_)
        QCoreApplication::installTranslator(translator_.get());
    // Qt asks the translator installed last first, so these texts are looked up before the ones in
    // translator_.
    QCoreApplication::installTranslator(missingTexts_.get());
}

SpanishLanguage::~SpanishLanguage()
{
    QCoreApplication::removeTranslator(missingTexts_.get());
    // Does nothing when the load failed and translator_ was not installed.
    QCoreApplication::removeTranslator(translator_.get());
    // previous_ was default-constructed before the constructor's body ran, so it holds the default
    // locale from before setDefault().
    QLocale::setDefault(previous_);
}

} // namespace ui
