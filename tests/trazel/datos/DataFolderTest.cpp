// The designer lists the tables of the data folder wherever the folder keeps them: in its own
// file or on the office's server.

#include "platform/db/storage/Database.h"
#include "trazel/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DataFolder, ListsTheTablesAndFieldsOfAFolderWhereverItKeepsThem)
{
    QTemporaryDir folder;
    {
        const std::shared_ptr<db::Database> database = db::Database::open(folder.path());
        ASSERT_TRUE(database);
        db::TableLayout edificio;
        edificio.name = QStringLiteral("Edificio");
        edificio.fields = {{"CODIGO", db::FieldType::SmallInt, 0, true}, {"NOMBRE", db::FieldType::String, 40}};
        edificio.primaryKey = {"CODIGO"};
        ASSERT_TRUE(database->createTable(edificio));
    }
    const trazel::DataFolder datos(folder.path());
    EXPECT_TRUE(datos.tableFiles().contains(QStringLiteral("Edificio.DB")));
    EXPECT_EQ(datos.fields(QStringLiteral("Edificio.DB")), (QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")}));
}

TEST(DataFolder, AFolderWithoutDataHoldsNothingAndIsNotCreated)
{
    QTemporaryDir folder;
    const trazel::DataFolder datos(folder.path());
    EXPECT_TRUE(datos.tableFiles().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
