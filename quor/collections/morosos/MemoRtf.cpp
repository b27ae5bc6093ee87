/*
 * Keeps a rich-text edit and a database field in step: the link's callback loads the field into
 * the document, and textChanged writes the document back.
 */
#include "quor/collections/morosos/MemoRtf.h"

#include "quor/foundation/editor/Rtf.h"

#include "platform/db/Field.h"
#include "platform/ui/FieldLink.h"

MemoRtf::MemoRtf(db::DataSource *origen, const QString &campo, QWidget *padre)
    : QTextEdit(padre), enlace_(new ui::FieldLink(origen, campo, [this](db::Field *f) {
          // Loading fires textChanged too; the flag keeps that from being written back as the
          // user's edit.
          mostrando_ = true;
          const QString texto = f ? f->asString() : QString();
          if (!LeerRtf(texto, *document()))
              setPlainText(texto);
          mostrando_ = false;
      }, this))
{
    setObjectName(campo);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!mostrando_)
            enlace_->write(EscribirRtf(*document()));
    });
    enlace_->refresh();
}
