/*
 * Exercises appending, editing, posting and deleting through table objects, alone and inside
 * transaction scopes. The tests share one pattern: add rows directly, open tables, drive a cursor
 * through append or edit, field changes and post, then compare the cursor's state, buffer and last
 * error with what the database really stored. Event handlers and a failure hook make chosen steps
 * refuse, retry or fail. Fields take values just while a row is in Insert or Edit, and a scope
 * that ends without a commit takes back the work done inside it.
 */
#include "TableFixture.h"
#include "tests/TestEngine.h"

#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/storage/Transaction.h"

#include <stdexcept>

namespace {

// Stops at the first value a field refuses and leaves the ones already set in the buffer. The map
// iterates in key order, so COD is set before NOMBRE whatever order the caller wrote.
bool setFields(db::Table &table, const QVariantMap &values)
{
    // fieldByName is dereferenced without a check, so the names passed in must be fields of the
    // table.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!table.fieldByName(it.key())->setValue(it.value()))
            return false;
    return true;
}

} // namespace

TEST_F(TableFixture, APostThroughOneObjectIsSeenByAnother)
{
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio.DB");
    // A second object on the same table, opened under another letter case, with its own cursor and
    // row buffer.
    db::Table &lookup = openTable("EDIFICIO.db");
    // Counting before the append matters: the 2 expected later then shows that an object which had
    // already counted notices the new row.
    EXPECT_EQ(lookup.recordCount(), 1);

    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(setFields(edificios, {{"COD", 2}, {"NOMBRE", "Dos"}}));
    ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
    EXPECT_EQ(edificios.state(), db::Table::State::Browse);
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2); // stands on the new row

    EXPECT_EQ(lookup.recordCount(), 2);
    // The lookup has to leave the cursor on row 1, because the next() below must step from there
    // onto row 2.
    EXPECT_EQ(lookup.lookup("COD", {2}, "NOMBRE").toString(), "Dos");
    ASSERT_TRUE(lookup.next());
    EXPECT_EQ(lookup.fieldByName("NOMBRE")->asString(), "Dos");

    ASSERT_TRUE(edificios.edit());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Dos bis"));
    ASSERT_TRUE(edificios.post());
    EXPECT_EQ(lookup.fieldByName("NOMBRE")->asString(), "Dos"); // the engine needs a refresh
    ASSERT_TRUE(lookup.refresh());
    EXPECT_EQ(lookup.fieldByName("NOMBRE")->asString(), "Dos bis");

    // Editing re-reads the row; a row changed by another writer after that is not overwritten:
    // the post fails, keeps what was typed, and goes through once the edit starts again.
    ASSERT_TRUE(database->execute("UPDATE \"Edificio\" SET PERIODO = 9 WHERE COD = 2"));
    ASSERT_TRUE(lookup.edit());
    EXPECT_EQ(lookup.fieldByName("PERIODO")->asInteger(), 9);
    ASSERT_TRUE(lookup.fieldByName("NOMBRE")->setValue("Dos ter"));
    ASSERT_TRUE(database->execute("UPDATE \"Edificio\" SET PERIODO = 10 WHERE COD = 2"));
    ASSERT_FALSE(lookup.post());
    EXPECT_EQ(lookup.lastError().kind, db::ErrorKind::RowChanged);
    EXPECT_EQ(lookup.lastError().message, "El registro fue modificado por otro usuario");
    EXPECT_EQ(lookup.state(), db::Table::State::Edit);
    EXPECT_EQ(lookup.fieldByName("NOMBRE")->asString(), "Dos ter");
    // Cancelling drops the typed name, and the new edit reads the row again with PERIODO 10. The
    // name is therefore typed a second time, and the stored row ends with both changes: the other
    // writer's 10 and "Dos ter".
    lookup.cancel();
    ASSERT_TRUE(lookup.edit());
    ASSERT_TRUE(lookup.fieldByName("NOMBRE")->setValue("Dos ter"));
    ASSERT_TRUE(lookup.post());
    EXPECT_EQ(lookup.fieldByName("PERIODO")->asInteger(), 10);
    EXPECT_EQ(lookup.fieldByName("NOMBRE")->asString(), "Dos ter");
}

TEST_F(TableFixture, LastPlusOneNumberingUnderAFilter)
{
    addMovimiento(1, 1, "a");
    addMovimiento(2, 2, "b");
    addMovimiento(7, 2, "c");
    db::Table &mov = openTable("Movimientos.DB");
    ASSERT_TRUE(mov.setFilter("Edificio = 1"));
    ASSERT_TRUE(mov.setFiltered(true));

    // The ledger's rule: the last number of the whole table, the filter lifted and put back
    // by the handler itself (a handler moving and filtering its own table).
    qint64 last = 0;
    // Runs before the new row exists, while the cursor can still move. With the filter on, last()
    // would stop at number 1 and the new row would get 2, which building 2 already uses; with it
    // lifted, last() reaches 7.
    mov.events.beforeInsert = [&last](db::Table &t) {
        const QString filter = t.filter();
        t.setFiltered(false);
        t.last();
        last = t.fieldByName("NroOp")->asInteger();
        t.setFilter(filter);
        t.setFiltered(true);
    };
    // The buffer of the new row exists here, so the number kept by beforeInsert can be written: 7
    // + 1 gives 8. Building 1 makes the row pass the filter that was just put back.
    mov.events.afterInsert = [&last](db::Table &t) {
        t.fieldByName("NroOp")->setValue(last + 1);
        t.fieldByName("Edificio")->setValue(1);
    };
    ASSERT_TRUE(mov.insert());
    ASSERT_TRUE(mov.post());
    EXPECT_EQ(mov.fieldByName("NroOp")->asInteger(), 8);

    // Inside the writing transaction the maximum is read from the table, so no other program
    // can take the same number before the commit.
    mov.events.beforeInsert = nullptr;
    // Replaces the handler that used the variable filled by beforeInsert; the number now comes
    // from a query made for each new row.
    mov.events.afterInsert = [](db::Table &t) {
        t.fieldByName("NroOp")->setValue(t.maximum("NroOp").toLongLong() + 1);
        t.fieldByName("Edificio")->setValue(1);
    };
    {
        db::Transaction scope(*database);
        // The second pass must count the row the first one posted but has not committed: the
        // maximum is 8, then 9, so the rows get 9 and 10.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(mov.append());
            ASSERT_TRUE(mov.post()) << mov.lastError().message.toStdString();
        }
        // The table is filtered to building 1, yet this maximum takes its own condition and finds
        // row 7 of building 2.
        EXPECT_EQ(mov.maximum("NroOp", "Edificio = 2").toLongLong(), 7);
        ASSERT_TRUE(scope.commit());
    }
    EXPECT_EQ(mov.filter(), "Edificio = 1");
    EXPECT_TRUE(mov.isFiltered());
    // Rows 2 and 7 are still in the table but belong to building 2, so the filter hides them.
    EXPECT_EQ(column(mov, "NroOp"), (QList<QVariant>{qint64(1), qint64(8), qint64(9), qint64(10)}));
}

TEST_F(TableFixture, AKeyViolationLeavesTheRowInEditWithAClearError)
{
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(setFields(edificios, {{"COD", 1}, {"NOMBRE", "Repetido"}}));
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::KeyViolation);
    EXPECT_TRUE(edificios.lastError().message.contains("clave"));
    // The refused row stays in Insert rather than falling back to Browse, which is what lets the
    // user correct it.
    EXPECT_EQ(edificios.state(), db::Table::State::Insert);
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Repetido");
    EXPECT_EQ(countRows("Edificio"), 1);

    // No new append is needed: the same insert is still open with its name, so a free code is
    // enough for the post to succeed.
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(2));
    EXPECT_TRUE(edificios.post());
    EXPECT_EQ(countRows("Edificio"), 2);

    ASSERT_TRUE(edificios.append());
    // COD is left unset, and the error must name that field so the user knows what to fill in.
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Sin código"));
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::RequiredField);
    EXPECT_TRUE(edificios.lastError().message.contains("COD"));
    // A text that is no number is turned down when the field is set, before any post, and the
    // insert goes on.
    EXPECT_FALSE(edificios.fieldByName("COD")->setValue("abc"));
    EXPECT_EQ(edificios.state(), db::Table::State::Insert);
}

TEST_F(TableFixture, AnOperationFailingHalfwayLeavesEveryTableAsItWas)
{
    addEdificio(1, "Uno");
    addPropietario(1001, 1, "Pérez");
    db::Table &edificios = openTable("Edificio");
    db::Table &propietarios = openTable("Propieta");
    db::Table &mov = openTable("Movimientos");

    // Every early return destroys the scope without a commit, which rolls it back. By the time the
    // third step fails, the edit and the ledger row have both been posted inside the scope, so
    // there are two writes to undo.
    auto operation = [&]() -> bool {
        db::Transaction scope(*database);
        if (!edificios.edit() || !edificios.fieldByName("NOMBRE")->setValue("Cambiado") || !edificios.post())
            return false;
        if (!mov.append() || !setFields(mov, {{"NroOp", 1}, {"Edificio", 1}}) || !mov.post())
            return false;
        // Owner 1001 was added at the start of the test, so this post breaks the key.
        if (!propietarios.append() || !setFields(propietarios, {{"COD", 1001}, {"EDIFICIO", 1}}) || !propietarios.post())
            return false; // duplicate owner: the operation stops here
        return scope.commit();
    };
    EXPECT_FALSE(operation());
    EXPECT_EQ(propietarios.lastError().kind, db::ErrorKind::KeyViolation);
    propietarios.cancel();

    EXPECT_EQ(countRows("Movimientos"), 0);
    EXPECT_EQ(countRows("Propieta"), 1);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "Uno");
    // The table objects show the rows as they are again, without being asked.
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Uno");
    // The ledger object had stood on its own posted row; after the rollback it must be empty
    // without a refresh() call.
    EXPECT_TRUE(mov.isEmpty());
    EXPECT_EQ(mov.recordCount(), 0);
    EXPECT_FALSE(database->inTransaction());
}

// A writer that throws while it fills a row leaves the row in Insert or Edit; the rolled back
// scope must drop it, or the window's next refresh posts it alone, outside any operation.
TEST_F(TableFixture, ARolledBackScopeCancelsTheRowsBegunInsideIt)
{
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    db::Table &mov = openTable("Movimientos");
    db::Table &otra = openTable("Edificio");
    // This object edits the same building through its own buffer. Its edit starts before the
    // scope, so the rollback must tell it apart from the one edificios begins inside.
    ASSERT_TRUE(otra.edit()); // begun before the operation: what a user is typing stays
    ASSERT_TRUE(otra.fieldByName("NOMBRE")->setValue("Tecleado"));

    // A type local to the test, so the catch below takes this one failure and lets an unexpected
    // exception through.
    struct FalloDeConversion {};
    try {
        // Declared inside the try block, so the throw destroys it, and rolls it back, before the
        // catch is entered. The states checked afterwards are those the rollback left.
        db::Transaction scope(*database);
        ASSERT_TRUE(scope.isActive());
        ASSERT_TRUE(edificios.edit());
        ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("A medias"));
        ASSERT_TRUE(mov.append());
        ASSERT_TRUE(setFields(mov, {{"NroOp", 1}, {"Edificio", 1}}));
        // The numeric field refuses the text, and the throw leaves two unposted rows behind: mov
        // in Insert with its key filled, and edificios in Edit with a changed name.
        if (!mov.fieldByName("Edificio")->setValue("uno"))
            throw FalloDeConversion{};
        FAIL() << "the field took a text as a number";
    } catch (const FalloDeConversion &) {
    }

    EXPECT_EQ(mov.state(), db::Table::State::Browse);
    EXPECT_EQ(edificios.state(), db::Table::State::Browse);
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Uno");
    // A refresh would post a changed row still being edited, so refreshing both tables first gives
    // any leftover the chance to show up in the counts that follow.
    ASSERT_TRUE(mov.refresh());
    ASSERT_TRUE(edificios.refresh());
    EXPECT_EQ(countRows("Movimientos"), 0);
    EXPECT_TRUE(mov.isEmpty());
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "Uno");
    // The name typed before the scope survives in the buffer, though the stored row still says
    // "Uno".
    EXPECT_EQ(otra.state(), db::Table::State::Edit);
    EXPECT_EQ(otra.fieldByName("NOMBRE")->asString(), "Tecleado");
    otra.cancel();

    // A later scope's rollback leaves alone a row begun outside it.
    ASSERT_TRUE(mov.append());
    ASSERT_TRUE(setFields(mov, {{"NroOp", 2}, {"Edificio", 1}}));
    { db::Transaction scope(*database); }
    // The empty scope ended without a commit and so rolled back, but this insert began before it.
    // It stays open and can be posted as usual.
    EXPECT_EQ(mov.state(), db::Table::State::Insert);
    ASSERT_TRUE(mov.post());
    EXPECT_EQ(countRows("Movimientos"), 1);
}

TEST_F(TableFixture, InjectedFailuresAtPostAndCommitLeaveNothingPartial)
{
    // Pairs each failure point with both ways of writing: a post that commits by itself, and posts
    // gathered in a scope that is committed at the end.
    const struct {
        const char *what;
        db::Database::FailurePoint point;
        bool inScope;
    } cases[] = {
        {"post, written through", db::Database::FailurePoint::Post, false},
        {"commit, written through", db::Database::FailurePoint::Commit, false},
        {"post, in a scope", db::Database::FailurePoint::Post, true},
        {"commit of the scope", db::Database::FailurePoint::Commit, true},
    };
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // In a scope the insert's post is the second one: the edit before it was posted.
        const int failAt = c.inScope && c.point == db::Database::FailurePoint::Post ? 2 : 1;
        int seen = 0;
        // The && counts calls for the wanted point alone, and the equality makes one of them fail.
        // For the post in a scope failAt is 2: the edit's post makes seen 1 and passes, the
        // insert's makes it 2 and fails. Any later call would find a higher count and pass.
        database->setFailureHook([&](db::Database::FailurePoint point) { return point == c.point && ++seen == failAt; });
        bool posted;
        {
            // Optional, so that the written-through cases run the same steps with no scope. It is
            // destroyed at the end of this block, so an uncommitted scope has rolled back before
            // the checks begin.
            std::optional<db::Transaction> scope;
            if (c.inScope) {
                scope.emplace(*database);
                ASSERT_TRUE(edificios.edit());
                ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Cambiado"));
                ASSERT_TRUE(edificios.post());
            }
            ASSERT_TRUE(edificios.append());
            ASSERT_TRUE(setFields(edificios, {{"COD", 2}, {"NOMBRE", "Dos"}}));
            // Without a scope the commit happens within post(), so the injected commit failure
            // shows in its result. With one, a failed post skips the commit.
            posted = edificios.post() && (!scope || scope->commit());
        }
        // The hook refers to locals of this pass of the loop, so it is removed before they go out
        // of scope and before the checks use the database.
        database->setFailureHook(nullptr);
        EXPECT_FALSE(posted);
        EXPECT_EQ(countRows("Edificio"), 1);
        EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "Uno");
        // The case left out is the failed commit of the scope: both posts succeeded there, so the
        // table's own last error is not examined.
        if (!c.inScope || c.point == db::Database::FailurePoint::Post) {
            // The failed post leaves an I/O error to show; written through, the cursor stays in
            // the insert, while the rolled back scope dropped the insert begun inside it.
            EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Io);
            EXPECT_FALSE(edificios.lastError().message.isEmpty());
            EXPECT_EQ(edificios.state(), c.inScope ? db::Table::State::Browse : db::Table::State::Insert);
            if (!c.inScope) {
                EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Dos");
            }
            edificios.cancel();
        }
        // The object is brought back to the stored row before the next case, which edits the row
        // under the cursor and relies on it being building 1.
        ASSERT_TRUE(edificios.refresh());
        EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Uno");
    }
    // Without failures the same steps succeed.
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(setFields(edificios, {{"COD", 2}, {"NOMBRE", "Dos"}}));
    EXPECT_TRUE(edificios.post());
    EXPECT_EQ(countRows("Edificio"), 2);
}

TEST_F(TableFixture, EventsFireInOrderAndABeforeHandlerCanAbort)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    db::Table &edificios = openTable("Edificio");
    QStringList log;
    // Builds a handler that records its own name. The log is captured by reference because the
    // handlers share it; the name is captured by value because the parameter is gone by the time
    // an event fires.
    auto note = [&log](const char *name) { return [&log, name](db::Table &) { log << name; }; };
    edificios.events.beforeInsert = note("beforeInsert");
    edificios.events.afterInsert = [&log](db::Table &t) {
        log << "afterInsert";
        // The new row already accepts values in this handler, and the value set here must reach
        // the posted row.
        t.fieldByName("NOMBRE")->setValue("Nuevo");
    };
    edificios.events.beforeEdit = note("beforeEdit");
    edificios.events.beforePost = note("beforePost");
    edificios.events.afterPost = note("afterPost");
    edificios.events.beforeDelete = note("beforeDelete");
    edificios.events.afterDelete = note("afterDelete");
    edificios.events.beforeScroll = note("beforeScroll");
    edificios.events.afterScroll = note("afterScroll");
    db::DataSource source(&edificios);
    QObject::connect(&source, &db::DataSource::stateChanged, [&] { log << "stateChange"; });

    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(3));
    ASSERT_TRUE(edificios.post());
    // The first stateChange is the move into Insert, before afterInsert runs; the second is the
    // return to Browse, after beforePost has let the row through and before afterPost.
    EXPECT_EQ(log, (QStringList{"beforeInsert", "beforeScroll", "stateChange", "afterInsert", "afterScroll",
                                "beforePost", "stateChange", "afterPost"}));
    EXPECT_EQ(edificios.fieldByName("NOMBRE")->asString(), "Nuevo");

    log.clear();
    ASSERT_TRUE(edificios.first());
    ASSERT_TRUE(edificios.deleteRecord());
    // The first two entries belong to first(), the other four to the delete, whose scroll events
    // wrap afterDelete because the cursor moves to another row. No stateChange appears, as the
    // table stays in Browse.
    EXPECT_EQ(log, (QStringList{"beforeScroll", "afterScroll", "beforeDelete", "beforeScroll", "afterDelete",
                                "afterScroll"}));
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);

    // Refusals: the operation does nothing and says why.
    edificios.events.beforePost = [](db::Table &t) {
        // The cursor stands on building 2, so the post is refused, and the text carried by the
        // exception becomes the message of the last error.
        if (t.fieldByName("COD")->asInteger() < 10)
            throw db::Abort{"Se necesitan al menos códigos de 2 dígitos."};
    };
    edificios.events.beforeDelete = [](db::Table &) { throw db::Abort{}; };
    // Refuses to leave building 2 and no other row, which is the row the cursor is on when first()
    // is called below.
    edificios.events.beforeScroll = [](db::Table &t) {
        if (t.fieldByName("COD")->asInteger() == 2)
            throw db::Abort{};
    };
    ASSERT_TRUE(edificios.edit());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("X"));
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(edificios.lastError().message, "Se necesitan al menos códigos de 2 dígitos.");
    EXPECT_EQ(edificios.state(), db::Table::State::Edit);
    edificios.cancel();
    EXPECT_FALSE(edificios.deleteRecord());
    EXPECT_EQ(countRows("Edificio"), 2);
    // Building 2 is already the first row, since 1 was deleted, so the false result rather than
    // the position shows that the move was refused.
    EXPECT_FALSE(edificios.first());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);
}

TEST_F(TableFixture, PostErrorHandlerCanDropOrRetry)
{
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    // Answering Abort replaces the key violation with an Aborted error, while the row stays in
    // Insert for another try.
    edificios.events.onPostError = [](db::Table &, const db::Error &) { return db::Table::PostErrorAction::Abort; };
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("COD")->setValue(1));
    EXPECT_FALSE(edificios.post());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(edificios.state(), db::Table::State::Insert);

    // Raises the code and asks for the post to be tried again: COD 1 is taken, 2 is free, so the
    // second try succeeds. Other errors get Fail, because a new code would not cure them and
    // retrying could go on without end.
    edificios.events.onPostError = [](db::Table &t, const db::Error &e) {
        if (e.kind != db::ErrorKind::KeyViolation)
            return db::Table::PostErrorAction::Fail;
        t.fieldByName("COD")->setValue(t.fieldByName("COD")->asInteger() + 1);
        return db::Table::PostErrorAction::Retry;
    };
    // This posts the insert left open by the aborted attempt above, so no append comes first.
    EXPECT_TRUE(edificios.post());
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);
}

TEST_F(TableFixture, OnWriteRunsInsideThePostsWriteAndMayFillOrRefuseTheRow)
{
    addEdificio(1, "Uno");
    db::Table &edificios = openTable("Edificio");
    int postErrors = 0;
    // Counts its calls so that the end of the test can show that failures raised by onWrite do not
    // pass through this handler.
    edificios.events.onPostError = [&postErrors](db::Table &, const db::Error &) {
        ++postErrors;
        return db::Table::PostErrorAction::Fail;
    };
    // The row arrives here with COD still empty and is posted successfully, so the check for
    // required fields has to come after this handler. The highest code is 1, which gives the new
    // row 2.
    edificios.events.onWrite = [this](db::Table &t) {
        EXPECT_TRUE(database->inTransaction());
        const QVariant highest = t.maximum("COD");
        t.fieldByName("COD")->setValue(highest.toInt() + 1);
    };
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Dos"));
    ASSERT_TRUE(edificios.post()) << edificios.lastError().message.toStdString();
    EXPECT_EQ(edificios.fieldByName("COD")->asInteger(), 2);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\" WHERE COD = 2")->toString(), "Dos");

    // A refusal or any other exception writes nothing, leaves no transaction open and keeps the row.
    const struct {
        // An Abort is an expected refusal and turns into a false post() with an error; any other
        // exception passes through post() to the caller.
        std::function<void()> fail;
        bool aborts;
    } cases[] = {{[] { throw db::Abort{"No se puede numerar."}; }, true},
                 {[] { throw std::runtime_error("falla"); }, false}};
    for (const auto &c : cases) {
        // The free code 3 is set before failing, so the row would be fit to store and the
        // unchanged count is due to the exception alone.
        edificios.events.onWrite = [&c](db::Table &t) {
            t.fieldByName("COD")->setValue(3);
            c.fail();
        };
        ASSERT_TRUE(edificios.append());
        if (c.aborts) {
            EXPECT_FALSE(edificios.post());
            EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::Aborted);
            EXPECT_EQ(edificios.lastError().message, "No se puede numerar.");
        } else {
            EXPECT_THROW(edificios.post(), std::runtime_error);
        }
        EXPECT_EQ(edificios.state(), db::Table::State::Insert);
        EXPECT_FALSE(database->inTransaction());
        EXPECT_EQ(countRows("Edificio"), 2);
        // The row holds a changed COD, and the next append would try to post it on leaving, so it
        // is dropped first.
        edificios.cancel();
    }
    EXPECT_EQ(postErrors, 0);
}

TEST_F(TableFixture, OnDeleteRunsInsideTheDeletesWriteAndMayRefuseIt)
{
    addEdificio(1, "Uno");
    addPropietario(101, 1, "Ana");
    addPropietario(102, 1, "Luis");
    db::Table &propietarios = openTable("Propieta");
    // What the building says of its owners is kept true with the row that goes.
    propietarios.events.onDelete = [this](db::Table &t) {
        EXPECT_TRUE(database->inTransaction());
        EXPECT_EQ(t.state(), db::Table::State::Browse);
        if (!database->execute("UPDATE \"Edificio\" SET NOMBRE = ? WHERE COD = 1", {"sin " + t.fieldByName("NOMBRE")->asString()}))
            throw db::Abort{"No se pudo escribir el edificio."};
        // The refusal comes after the update on purpose: deleting owner 102 has by then written to
        // the building, so there is something to undo.
        if (t.fieldByName("COD")->asInteger() == 102)
            throw db::Abort{"Luis no se borra."};
    };
    ASSERT_TRUE(propietarios.first());
    ASSERT_TRUE(propietarios.deleteRecord()) << propietarios.lastError().message.toStdString();
    EXPECT_EQ(countRows("Propieta"), 1);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "sin Ana");

    // A refusal deletes nothing and undoes what the handler wrote.
    ASSERT_EQ(propietarios.fieldByName("COD")->asInteger(), 102);
    // The handler's update ran before its refusal, so the building must go back to the text left
    // by the first delete.
    EXPECT_FALSE(propietarios.deleteRecord());
    EXPECT_EQ(propietarios.lastError().kind, db::ErrorKind::Aborted);
    EXPECT_EQ(propietarios.lastError().message, "Luis no se borra.");
    EXPECT_FALSE(database->inTransaction());
    EXPECT_EQ(countRows("Propieta"), 1);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "sin Ana");

    // So does a delete that fails after the handler wrote.
    propietarios.events.onDelete = [this](db::Table &) {
        ASSERT_TRUE(database->execute("UPDATE \"Edificio\" SET NOMBRE = 'otro' WHERE COD = 1"));
    };
    // Failing at the commit lets the handler's update and the delete run first, so both have to be
    // undone together.
    database->setFailureHook([](db::Database::FailurePoint punto) { return punto == db::Database::FailurePoint::Commit; });
    EXPECT_FALSE(propietarios.deleteRecord());
    database->setFailureHook({});
    EXPECT_EQ(countRows("Propieta"), 1);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\"")->toString(), "sin Ana");
}

TEST_F(TableFixture, ANewRowShowsWhatTheTableStoredOfIt)
{
    SKIP_ON_SERVER("a trigger in SQLite's own syntax");
    // An empty INTEGER key is numbered by the database; a trigger may change what was written.
    ASSERT_TRUE(database->execute("CREATE TABLE Notas (ID INTEGER, TEXTO VARCHAR(20), PRIMARY KEY (ID))"));
    ASSERT_TRUE(database->execute("CREATE TABLE Avisos (ID INTEGER, TEXTO VARCHAR(20), PRIMARY KEY (ID))"));
    // The trigger changes the row after the insert, so what was typed and what is stored differ:
    // the object must show "HOLA" where its buffer held "hola".
    ASSERT_TRUE(database->execute("CREATE TRIGGER AvisosEnMayusculas AFTER INSERT ON Avisos BEGIN "
                                  "UPDATE Avisos SET TEXTO = upper(TEXTO) WHERE ID = new.ID; END"));
    const struct {
        const char *table;
        const char *shown;
    } cases[] = {{"Notas", "hola"}, {"Avisos", "HOLA"}};
    for (const auto &c : cases) {
        db::Table &table = openTable(c.table);
        // SQLite numbers the empty key 1 and then 2. The second row shows that the object takes up
        // the key of the row just written, not that of an earlier one.
        for (int row = 1; row <= 2; ++row) {
            ASSERT_TRUE(table.append());
            ASSERT_TRUE(table.fieldByName("TEXTO")->setValue("hola"));
            ASSERT_TRUE(table.post()) << table.lastError().message.toStdString();
            EXPECT_EQ(table.fieldByName("ID")->asInteger(), row) << c.table;
            EXPECT_EQ(table.fieldByName("TEXTO")->asString(), c.shown) << c.table;
        }
    }
}

TEST_F(TableFixture, MovingPostsAChangedRowAndDropsAnUntouchedOne)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    db::Table &edificios = openTable("Edificio");
    ASSERT_TRUE(edificios.edit());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Uno bis"));
    // Leaving a row with changes posts it first, with no explicit post() call.
    ASSERT_TRUE(edificios.next());
    EXPECT_EQ(edificios.state(), db::Table::State::Browse);
    EXPECT_EQ(database->scalar("SELECT NOMBRE FROM \"Edificio\" WHERE COD = 1")->toString(), "Uno bis");

    // Nothing is typed into this row. Posting it on the move would fail for want of COD, so
    // first() succeeds because the row is simply dropped.
    ASSERT_TRUE(edificios.append());
    ASSERT_TRUE(edificios.first());
    EXPECT_EQ(countRows("Edificio"), 2);
    // The table is back in Browse, so the field refuses the value and the table records why.
    EXPECT_FALSE(edificios.fieldByName("NOMBRE")->setValue("fuera de edición"));
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::InvalidOperation);
}

TEST_F(TableFixture, DisabledControlsHearNothingUntilEnabledAgain)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    db::Table &edificios = openTable("Edificio");
    db::DataSource source(&edificios);
    int changes = 0;
    QObject::connect(&source, &db::DataSource::dataChanged, [&] { ++changes; });
    // Disabling nests: two calls need two enables. The first enable leaves the controls disabled
    // and the count at 0.
    edificios.disableControls();
    edificios.disableControls();
    edificios.next();
    edificios.first();
    edificios.enableControls();
    EXPECT_TRUE(edificios.controlsDisabled());
    EXPECT_EQ(changes, 0);
    edificios.enableControls();
    EXPECT_FALSE(edificios.controlsDisabled());
    // The two moves made meanwhile reach the source as one notice, sent by the enable that ends
    // the nesting.
    EXPECT_EQ(changes, 1);
    // With the controls enabled again, a move is reported at once.
    edificios.next();
    EXPECT_EQ(changes, 2);
}
