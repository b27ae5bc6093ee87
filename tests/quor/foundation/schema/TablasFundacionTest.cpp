#include "quor/foundation/schema/TablasFundacion.h"
#include "tests/support/LayoutExpectations.h"

using enum db::FieldType;

namespace {

const QList<db::TableLayout> tablas = TablasFundacion();

TEST(TablasFundacion, DeclaresEachTableFileOnceAndSoundly)
{
    expectSoundTables(tablas, {"Agenda.db", "Notitas.db", "Temas.db", "seguridad.db"});
}

// What the main window's reminder list, the roll-forward and purge, the stored notes, the themes
// dialog and the password gate read and write.
TEST(TablasFundacion, FieldsTheirUsersRelyOn)
{
    expectFields(tablas, {
                             {"Agenda", "Codigo", Integer},
                             {"Agenda", "Fecha", Date},
                             {"Agenda", "Hora", Time},
                             {"Agenda", "Titulo", String, 50},
                             {"Agenda", "Mensaje", Memo},
                             {"Agenda", "Tipo", Integer},
                             {"Agenda", "Cumplido", Boolean},
                             {"Notitas", "ID", AutoInc},
                             {"Notitas", "TEXTO", FormattedMemo},
                             {"Notitas", "X", SmallInt},
                             {"Notitas", "Y", SmallInt},
                             {"Notitas", "COLOR", SmallInt},
                             {"Notitas", "PC", String, 50},
                             {"Temas", "ID", Integer},
                             {"Temas", "IMAGEN", Graphic},
                             {"seguridad", "ESTADO", String, 30},
                             {"seguridad", "CS", SmallInt},
                         });
}

TEST(TablasFundacion, KeysAndIndexes)
{
    expectKeys(tablas, {
                           {"Agenda", "", {"Codigo"}},
                           {"Notitas", "", {"ID"}},
                           {"Temas", "", {"ID"}},
                           {"seguridad", "", {}},
                       });
}

// The stored access password is a salted hash written as text: salt, hash and the parameters
// of the derivation take far more than the 30 characters of an enciphered word.
TEST(TablasFundacion, PasswordFieldHoldsASaltedHash)
{
    const db::FieldDef *password = layoutNamed(tablas, "seguridad").field("PASSWORD");
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->type, String);
    EXPECT_GE(password->size, 128);
}

} // namespace
