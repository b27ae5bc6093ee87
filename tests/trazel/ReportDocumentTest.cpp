/*
 * Drives a ReportDocument through its public calls and reads the result back from
 * document.report() or from the files it saves. Most tests share a fixture with one Detail band.
 * They add elements, change the current selection and compare exact coordinates, names or bytes.
 * An ElementRef is a pair of positions, band and element, so it names whatever stands there now
 * and not a lasting object. A freshly added element is the selection, which is why many tests edit
 * straight after addElement. Saving is checked against real files in a temporary folder.
 */
#include "trazel/ReportDocument.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trazel;
using report::ElementKind;

namespace {

// Starts each test with a document that holds one Detail band, so elements have somewhere to go.
class ReportDocumentTest : public ::testing::Test
{
protected:
    // The document keeps working with the settings it is given here, so they are built before it
    // and outlive it.
    ReportDocumentTest() : document(&settings)
    {
        band = document.addBand(report::BandKind::Detail);
    }

    // The ref must point at an existing element, because the pointer is dereferenced unchecked; a
    // test that doubts it asserts on document.element() first.
    const report::Element &at(ElementRef ref) { return *document.element(ref); }

    // Must stay declared above document: members are built in this order and destroyed in reverse.
    DesignerSettings settings;
    ReportDocument document;
    // Index of the fixture's band in report().bands, set once the constructor body has run.
    int band = -1;
};

// A file that cannot be opened reads as empty, so a comparison proves something only when the
// expected bytes are not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Pins the defaults of a new document, which is neither named nor modified.
TEST(ReportDocumentNew, IsAnEmptyA4PortraitThatPrintsNothingWithoutRows)
{
    DesignerSettings settings;
    ReportDocument document(&settings);
    const report::Report &r = document.report();
    EXPECT_EQ(r.page.paper, report::PaperSize::A4);
    EXPECT_EQ(r.page.orientation, report::Orientation::Portrait);
    EXPECT_EQ(r.page.columns, 1);
    EXPECT_TRUE(r.page.firstPageHeader);
    EXPECT_TRUE(r.page.lastPageFooter);
    EXPECT_FALSE(r.page.printIfEmpty);
    EXPECT_TRUE(r.bands.empty());
    EXPECT_TRUE(document.fileName().isEmpty());
    EXPECT_FALSE(document.isModified());
}

// The programs find bands and elements by these names, so each must be a plain word used once.
TEST_F(ReportDocumentTest, ComponentsTakeOnlyFreeIdentifiersWhateverTheirCase)
{
    const ElementRef label = document.addElement(ElementKind::Label, band, {0, 0});
    const ElementRef other = document.addElement(ElementKind::DataField, band, {30, 0});
    // Gives the second element a mixed-case name for the LETRASLABEL row to collide with.
    ASSERT_TRUE(document.rename(other, QStringLiteral("LetrasLabel")));
    // The rows run in order on one document and lean on each other: label becomes barcodepf in the
    // first two, so the band is later refused that name, and band4 is refused because the band
    // took BAND4 just before. A ref with element -1 means the band itself.
    const struct {
        ElementRef component;
        const char *name;
        bool accepted;
    } cases[] = {
        {label, "BarCodePF", true},
        {label, "barcodepf", true}, // its own name in another case
        {label, "LETRASLABEL", false},
        {label, "", false},
        {label, "1Label", false},
        {label, "Label uno", false},
        {label, "Etiqueta-1", false},
        {label, "Número", false},
        {{band, -1}, "BAND4", true},
        {{band, -1}, "barcodepf", false},
        {label, "band4", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document.rename(c.component, QString::fromUtf8(c.name)), c.accepted);
    }
    // The refused names left no trace, and the accepted change of case did take effect.
    EXPECT_EQ(at(label).name, QStringLiteral("barcodepf"));
    EXPECT_EQ(document.report().bands[band].name, QStringLiteral("BAND4"));
}

TEST_F(ReportDocumentTest, PlacesMovesAndSizesOnTheGridWithArrowStepsOfOneUnit)
{
    // The grid is 4 units of a quarter millimetre: 1 mm.
    const ElementRef ref = document.addElement(ElementKind::Label, band, {12.4, 3.6});
    // The drop point is rounded to the nearest millimetre on each axis: 12.4 gives 12 and 3.6
    // gives 4.
    EXPECT_DOUBLE_EQ(at(ref).left, 12);
    EXPECT_DOUBLE_EQ(at(ref).top, 4);
    // With the grid on, the sum is rounded and not the step: 12 + 2.7 = 14.7 gives 15, and 4 - 1.3
    // = 2.7 gives 3.
    document.moveSelection(2.7, -1.3, true);
    EXPECT_DOUBLE_EQ(at(ref).left, 15);
    EXPECT_DOUBLE_EQ(at(ref).top, 3);
    // With the grid off the step is added as it is, here one unit of 0.25 mm, and the element may
    // rest between grid lines.
    document.moveSelection(0.25, 0.25, false);
    EXPECT_DOUBLE_EQ(at(ref).left, 15.25);
    EXPECT_DOUBLE_EQ(at(ref).top, 3.25);
    // A move past the band's left or top edge stops at 0 and does not go negative.
    document.moveSelection(-40, -40, true);
    EXPECT_DOUBLE_EQ(at(ref).left, 0);
    EXPECT_DOUBLE_EQ(at(ref).top, 0);
    document.resizeSelection(-30, -30, true);
    EXPECT_DOUBLE_EQ(at(ref).width, 1.25); // 5 units at least
    EXPECT_DOUBLE_EQ(at(ref).height, 1.25);
    // Growth starts from the 1.25 minimum and is rounded to the grid: 1.25 + 3.6 = 4.85 gives 5,
    // and 1.25 + 2.2 = 3.45 gives 3.
    document.resizeSelection(3.6, 2.2, true);
    EXPECT_DOUBLE_EQ(at(ref).width, 5);
    EXPECT_DOUBLE_EQ(at(ref).height, 3);
}

TEST_F(ReportDocumentTest, UndoesTheLastThreeEditsOnly)
{
    const ElementRef ref = document.addElement(ElementKind::Label, band, {0, 0});
    // Four edits on top of the insertion make five steps, more than the history keeps.
    for (double left : {1.0, 2.0, 3.0, 4.0})
        document.editSelection([&](report::Element &e) { e.left = left; });
    // Three of the four calls take effect, taking left from 4 to 3, 2 and 1; the fourth finds
    // nothing to undo and changes nothing.
    for (int i = 0; i < 4; ++i)
        document.undo();
    EXPECT_FALSE(document.canUndo());
    // The insertion is older than the kept steps, so the element must still be there.
    ASSERT_NE(document.element(ref), nullptr);
    EXPECT_DOUBLE_EQ(at(ref).left, 1);
}

TEST_F(ReportDocumentTest, ArrangesTheSelectionAgainstItsFirstElement)
{
    // Adds a shape and then writes its geometry directly, so the numbers do not depend on the grid
    // or on default sizes.
    const auto place = [&](double left, double top, double width, double height) {
        const ElementRef ref = document.addElement(ElementKind::Shape, band, {0, 0});
        document.editSelection([&](report::Element &e) {
            e.left = left;
            e.top = top;
            e.width = width;
            e.height = height;
        });
        return ref;
    };
    // A known height for the BandVertical row, which centres in the band: (30 - 4) / 2 = 13 for a.
    document.change([&](report::Report &r) { r.bands[band].height = 30; });
    // Right edge of a is 30, its bottom 6, its centre at 20 across and 4 down. For b that gives 30
    // - 10 = 20 under Right, 6 - 6 = 0 under Bottom, 20 - 5 = 15 and 4 - 3 = 1 under the two
    // centrings.
    const ElementRef a = place(10, 2, 20, 4), b = place(50, 8, 10, 6), z = place(100, 20, 30, 2);
    // Printable width of A4 with 10 mm margins: 190.
    const struct {
        Align how;
        double left[3];
        double top[3];
    } aligns[] = {
        {Align::Left, {10, 10, 10}, {2, 8, 20}},
        {Align::Right, {10, 20, 0}, {2, 8, 20}},
        {Align::Top, {10, 50, 100}, {2, 2, 2}},
        {Align::Bottom, {10, 50, 100}, {2, 0, 4}},
        {Align::CenterHorizontal, {10, 15, 5}, {2, 8, 20}},
        {Align::CenterVertical, {10, 50, 100}, {2, 1, 3}},
        {Align::BandHorizontal, {85, 90, 80}, {2, 8, 20}},
        {Align::BandVertical, {10, 50, 100}, {13, 12, 14}},
    };
    for (const auto &c : aligns) {
        SCOPED_TRACE(int(c.how));
        // The order matters: a comes first, so it stays put and the others line up with it, except
        // in the two band rows, where each element is centred by itself.
        document.select({a, b, z});
        document.align(c.how);
        const ElementRef refs[] = {a, b, z};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(at(refs[i]).left, c.left[i]) << i;
            EXPECT_DOUBLE_EQ(at(refs[i]).top, c.top[i]) << i;
        }
        // One undo takes back the whole alignment, so each row starts from the same three
        // positions.
        document.undo();
    }
}

TEST_F(ReportDocumentTest, SpacesThreeOrMoreEquallyBetweenTheOutermost)
{
    std::vector<ElementRef> refs;
    // Created out of left-to-right order on purpose: spacing has to follow position, not the order
    // of selection.
    for (const double left : {0.0, 70.0, 20.0, 120.0}) {
        refs.push_back(document.addElement(ElementKind::Label, band, {0, 0}));
        document.editSelection([&](report::Element &e) { e.left = left; e.width = 10; });
    }
    document.select(refs);
    // The outermost two stay. The 130 - 40 = 90 mm left over make three gaps of 30, so the element
    // at 20 goes to 40 and the one at 70 to 80.
    document.space(Spacing::Horizontal);
    // 130 mm from the first left edge to the last right edge, 40 mm of elements: gaps of 30.
    const double expected[] = {0, 80, 40, 120};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(at(refs[i]).left, expected[i]) << i;
}

TEST_F(ReportDocumentTest, SendsBackAndBringsForwardInTheBandsPaintingOrder)
{
    for (int i = 0; i < 4; ++i)
        document.addElement(ElementKind::Label, band, {double(i), 0});
    // Elements are painted in the order they are stored, so the joined names show that order from
    // back to front.
    const auto order = [&] {
        QStringList names;
        for (const report::Element &e : document.report().bands[band].elements)
            names << e.name;
        return names.join(u' ');
    };
    EXPECT_EQ(order(), QStringLiteral("Label1 Label2 Label3 Label4"));
    // Positions 1 and 3 hold Label2 and Label4; they move to the start and keep their order
    // between themselves.
    document.select({{band, 1}, {band, 3}});
    document.sendToBack();
    EXPECT_EQ(order(), QStringLiteral("Label2 Label4 Label1 Label3"));
    // The positions are counted anew after the reordering: 0 and 2 are now Label2 and Label1,
    // which go to the end.
    document.select({{band, 0}, {band, 2}});
    document.bringToFront();
    EXPECT_EQ(order(), QStringLiteral("Label4 Label3 Label2 Label1"));
}

TEST_F(ReportDocumentTest, PastesCopiesUnderFreeNamesAGridStepAway)
{
    const ElementRef original = document.addElement(ElementKind::DataField, band, {10, 4});
    document.copy();
    document.paste();
    document.paste();
    const auto &elements = document.report().bands[band].elements;
    ASSERT_EQ(elements.size(), 3u);
    // Each paste takes the first free number, and the first copy lands one grid step of 1 mm right
    // and down from the original, at 11 and 5.
    EXPECT_EQ(elements[1].name, QStringLiteral("DataField2"));
    EXPECT_EQ(elements[2].name, QStringLiteral("DataField3"));
    EXPECT_DOUBLE_EQ(elements[1].left, 11);
    EXPECT_DOUBLE_EQ(elements[1].top, 5);
    // The pasted copies went to the end, so the ref still points at the original.
    document.select({original});
    document.cut();
    EXPECT_EQ(document.report().bands[band].elements.size(), 2u);
    document.paste(); // the name is free again
    EXPECT_EQ(document.report().bands[band].elements.back().name, QStringLiteral("DataField1"));
}

TEST_F(ReportDocumentTest, SavingOverAFileKeepsTheOldOneAsBakAndAFailedWriteKeepsBoth)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Boletas.QR2"));
    const QString backup = folder.filePath(QStringLiteral("Boletas.BAK"));
    QString error;
    ASSERT_TRUE(document.save(path, &error)) << error.toStdString();
    // The first save finds no earlier file, so there is nothing to keep as a backup.
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_FALSE(document.isModified());
    const QByteArray first = contents(path);

    document.addElement(ElementKind::Label, band, {0, 0});
    EXPECT_TRUE(document.isModified());
    ASSERT_TRUE(document.save(path, &error));
    EXPECT_EQ(contents(backup), first);
    const QByteArray second = contents(path);
    // The two versions must differ, or the checks after the failed write could not tell which file
    // is which.
    EXPECT_NE(second, first);

    document.addElement(ElementKind::Memo, band, {0, 10});
    // Replaces the routine that writes the template with one that fails and leaves a message,
    // which save() must hand on to its caller.
    document.writer = [](const report::Report &, const QString &file, QString *message) {
        *message = QStringLiteral("Error escribiendo %1!").arg(file);
        return false;
    };
    EXPECT_FALSE(document.save(path, &error));
    EXPECT_EQ(error, QStringLiteral("Error escribiendo %1!").arg(path));
    EXPECT_EQ(contents(path), second);
    // The backup still holds the first version: a failed save must not have replaced it with the
    // second.
    EXPECT_EQ(contents(backup), first);
    EXPECT_TRUE(document.isModified());
}

// A shipped template's notes stay when it is changed and saved under a new name, also those of an
// element removed since; the saved file reads back to the same report.
TEST(ReportDocumentComments, SaveAsKeepsTheCommentLinesOfTheFileRead)
{
    QTemporaryDir folder;
    const QString shipped = folder.filePath(QStringLiteral("Recibos.QR2"));
    {
        // The inner block closes the file, so its text is on disk before load() reads it.
        QFile file(shipped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("QR2 1\nunit mm\n# Recibo de la oficina\n# revisado en marzo\nband Detail Detalle\n  height = 25\n"
                   "  # el monto va en letras\n  element Label Titulo\n    left = 10\n  # se quita\n  element Label Viejo\n"
                   "    top = 5\n# fin del recibo\n");
    }
    DesignerSettings settings;
    ReportDocument document(&settings);
    report::TemplateError error;
    ASSERT_TRUE(document.load(shipped, &error)) << error.text().toStdString();
    // Changes one value and drops the last element, Viejo, whose note stands just above it in the
    // file.
    document.change([](report::Report &r) {
        r.bands[0].height = 30;
        r.bands[0].elements.pop_back();
    });
    const QString copy = folder.filePath(QStringLiteral("RecibosNuevo.QR2"));
    QString message;
    ASSERT_TRUE(document.save(copy, &message)) << message.toStdString();
    const QByteArray saved = contents(copy);
    // Each note must come back next to the line it preceded and with its indentation; the one for
    // Viejo stays although its element is gone.
    for (const char *line : {"# Recibo de la oficina\n# revisado en marzo\nband Detail Detalle\n", "  # el monto va en letras\n  element Label Titulo\n",
                             "  # se quita\n", "# fin del recibo\n", "  height = 30\n"})
        EXPECT_TRUE(saved.contains(line)) << line << "\n" << saved.toStdString();
    ReportDocument again(&settings);
    ASSERT_TRUE(again.load(copy, &error)) << error.text().toStdString();
    // The notes kept in the file must not alter what is read from it.
    EXPECT_EQ(again.report(), document.report());
}
