/*
 * Draws the report's bands one below another as an editable page and turns mouse, keyboard and
 * drop input into changes of the ReportDocument. The document measures in millimetres and the
 * widget in pixels; pixelsPerMm and bandRect link the two, and painting, hit tests and drops all
 * build on them. A press chooses the kind of drag, moves only update m_dragTo, and the release
 * makes one change in the document. The document's changed signal then leads back to relayout,
 * which resizes and repaints the widget.
 */
#include "trazel/DesignArea.h"

#include "trazel/ComponentNames.h"

#include "platform/report/barcode/Barcode.h"
#include "platform/report/model/Page.h"
#include "platform/report/render/PagePainter.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace trazel {

namespace {

constexpr int kPad = 10;      // around the page
constexpr int kGap = 6;       // between bands
constexpr int kCaption = 20;  // band captions
constexpr int kHandle = 5;    // selection handles, and the reach of an edge

// What the design shows of an element: its fixed text, or what names its contents.
report::Element shownElement(const report::Element &e)
{
    // Works on a copy, so the placeholder texts never get into the report. A data field bound to
    // "Nombre" is drawn as a label reading "[Nombre]".
    report::Element shown = e;
    switch (e.kind) {
    case report::ElementKind::DataField:
    case report::ElementKind::DataImage:
    case report::ElementKind::DataRichText:
        shown.kind = report::ElementKind::Label;
        shown.text = e.dataField.isEmpty() ? e.name : QStringLiteral("[%1]").arg(e.dataField);
        break;
    case report::ElementKind::SystemData:
        // The enum value serves as index into the captions, so their order must match the enum; an
        // index out of range would give "()".
        shown.text = QStringLiteral("(%1)").arg(systemDataCaptions().value(int(e.systemData)));
        break;
    case report::ElementKind::Image:
        shown.kind = report::ElementKind::Label;
        shown.text = e.text.isEmpty() ? e.name : e.text;
        break;
    case report::ElementKind::BarCode:
        // A bar code with fixed text is drawn as such; without it there is nothing to encode, and
        // a label takes its place.
        if (e.text.isEmpty()) {
            shown.kind = report::ElementKind::Label;
            shown.text = e.dataField.isEmpty() ? e.name : QStringLiteral("[%1]").arg(e.dataField);
        }
        break;
    default:
        // An element filled while printing shows its name, in letters even when it prints bars.
        if (e.text.isEmpty() && e.kind != report::ElementKind::Shape) {
            shown.text = e.name;
            if (report::isBarcodeFont(e.font.family))
                shown.font.family = QStringLiteral("Arial");
        }
        break;
    }
    return shown;
}

} // namespace

DesignArea::DesignArea(ReportDocument &document, const DesignerSettings &settings, QWidget *parent)
    : QWidget(parent), m_document(document), m_settings(settings)
{
    setObjectName(QStringLiteral("DesignArea"));
    setAcceptDrops(true);
    // Arrow keys reach keyPressEvent only when the widget has the focus, which it can take by
    // click or by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(&document, &ReportDocument::changed, this, &DesignArea::relayout);
    connect(&document, &ReportDocument::selectionChanged, this, qOverload<>(&QWidget::update));
    relayout();
}

void DesignArea::setZoom(int percent)
{
    // The lower bound also keeps pixelsPerMm above zero, which matters because mmInBand and
    // mouseReleaseEvent divide by it.
    m_zoom = std::clamp(percent, 10, 400);
    relayout();
}

// Arms a tool for the next press on a band, or disarms it with nullopt. With keep set, the tool
// stays armed after placing an element.
void DesignArea::setTool(std::optional<report::ElementKind> kind, bool keep)
{
    m_tool = kind;
    m_keepTool = keep;
    setCursor(kind ? Qt::CrossCursor : Qt::ArrowCursor);
}

void DesignArea::setCaptionsRotated(bool rotated)
{
    m_captionsRotated = rotated;
    relayout();
}

void DesignArea::setBandsCollapsed(bool collapsed)
{
    m_bandsCollapsed = collapsed;
    relayout();
}

// At 100 % one design unit takes one pixel, at 200 % two.
double DesignArea::pixelsPerMm() const { return m_zoom / 100.0 / kMmPerUnit; }

int DesignArea::pageLeft() const { return kPad + captionWidth(); }

// At most one of these two is nonzero: captions take room either above each band or in one column
// left of the page, and none at all when names are hidden.
int DesignArea::captionHeight() const { return m_settings.showBandNames && !m_captionsRotated ? kCaption : 0; }
int DesignArea::captionWidth() const { return m_settings.showBandNames && m_captionsRotated ? kCaption : 0; }

// The band's body in widget pixels, without its caption. With captions above and bodies of 50 and
// 30 pixels, the first starts at 10 + 20 = 30 and the second at 30 + 50 + 6 + 20 = 106. An index
// that matches no band gives a null rectangle.
QRect DesignArea::bandRect(int band) const
{
    const double ppm = pixelsPerMm();
    const int left = kPad + captionWidth() + int(std::lround(m_document.report().page.marginLeft * ppm));
    const int width = int(std::lround(m_document.bandWidth() * ppm));
    int top = kPad;
    for (int b = 0; b < int(m_document.report().bands.size()); ++b) {
        top += captionHeight();
        // Collapsed bands keep 20 pixels in all: a caption above uses them up and leaves a body of
        // 0, otherwise the body itself is 20 high.
        const int height = m_bandsCollapsed ? std::max(0, kCaption - captionHeight())
                                            : int(std::lround(m_document.report().bands[b].height * ppm));
        if (b == band)
            return QRect(left, top, width, height);
        top += height + kGap;
    }
    return QRect();
}

QRect DesignArea::elementRect(ElementRef ref) const
{
    const report::Element *e = m_document.element(ref);
    if (!e)
        return QRect();
    const double ppm = pixelsPerMm();
    const QRect band = bandRect(ref.band);
    // Positions are relative to the band. The minimum of one pixel keeps thin lines and small zoom
    // levels from giving an empty rectangle that could be neither seen nor hit.
    return QRect(band.left() + int(std::lround(e->left * ppm)), band.top() + int(std::lround(e->top * ppm)),
                 std::max(1, int(std::lround(e->width * ppm))), std::max(1, int(std::lround(e->height * ppm))));
}

int DesignArea::bandAt(QPoint point) const
{
    for (int b = 0; b < int(m_document.report().bands.size()); ++b) {
        const QRect body = bandRect(b);
        // A band's area includes the caption above it and 2 pixels below it, so that its lower
        // edge can be grabbed. The gap of 6 keeps it clear of the next band's area.
        if (body.adjusted(0, -captionHeight(), 0, kHandle / 2).contains(point))
            return b;
    }
    return -1;
}

ElementRef DesignArea::elementAt(QPoint point) const
{
    // Only the band under the point is searched, so a part of an element that sticks out of its
    // band is not hit there.
    const int band = bandAt(point);
    if (band < 0)
        return {};
    const auto &elements = m_document.report().bands[band].elements;
    // One extra pixel on each side makes thin elements easier to hit.
    for (int e = int(elements.size()) - 1; e >= 0; --e) // the front-most first
        if (elementRect({band, e}).adjusted(-1, -1, 1, 1).contains(point))
            return {band, e};
    return {};
}

QPointF DesignArea::mmInBand(int band, QPoint point) const
{
    // Not clamped: a point on the caption above the body gives a negative y.
    const QRect body = bandRect(band);
    return QPointF((point.x() - body.left()) / pixelsPerMm(), (point.y() - body.top()) / pixelsPerMm());
}

QSize DesignArea::sizeHint() const
{
    const double ppm = pixelsPerMm();
    const int width = 2 * kPad + captionWidth() + int(m_document.report().page.pageSize().width() * ppm);
    const int bands = int(m_document.report().bands.size());
    const QRect last = bands ? bandRect(bands - 1) : QRect(0, kPad, 0, 0);
    return QSize(width, std::max(last.bottom() + kPad + kGap, int(80 * ppm)));
}

void DesignArea::relayout()
{
    resize(sizeHint());
    setMinimumSize(sizeHint());
    update();
    emit layoutChanged();
}

void DesignArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const double ppm = pixelsPerMm();
    const QRect sheet(kPad + captionWidth(), kPad, int(m_document.report().page.pageSize().width() * ppm),
                      height() - 2 * kPad);
    painter.fillRect(sheet, Qt::white);
    for (int b = 0; b < int(m_document.report().bands.size()); ++b)
        paintBand(painter, b);

    painter.setBrush(Qt::NoBrush);
    // The document stays unchanged during a drag, so the handles remain at the old place and only
    // the outline follows the pointer.
    const QPoint shift = m_dragTo - m_pressAt;
    for (const ElementRef &ref : m_document.selection()) {
        QRect r = elementRect(ref);
        painter.setPen(QPen(Qt::black, 1));
        // Squares of 5 pixels, set back by 2 so that each is centred on its corner.
        for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            painter.fillRect(QRect(corner - QPoint(2, 2), QSize(kHandle, kHandle)), Qt::black);
        if (m_drag == Drag::Move)
            r.translate(shift);
        else if (m_drag == Drag::Resize)
            r.adjust(0, 0, shift.x(), shift.y());
        if (m_drag == Drag::Move || m_drag == Drag::Resize)
            painter.drawRect(r);
    }
    // The band outline appears only while no element is selected.
    if (m_document.selection().empty() && m_document.selectedBand() >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(bandRect(m_document.selectedBand()));
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (m_drag == Drag::Rubber)
        painter.drawRect(QRect(m_pressAt, m_dragTo).normalized());
    if (m_drag == Drag::BandHeight) {
        const QRect body = bandRect(m_dragBand);
        painter.drawLine(body.left(), m_dragTo.y(), body.right(), m_dragTo.y());
    }
}

void DesignArea::paintBand(QPainter &painter, int b)
{
    const report::Band &band = m_document.report().bands[b];
    const QRect body = bandRect(b);
    if (m_settings.showBandNames) {
        // Rotated captions stand in the column left of the sheet, hence the step back over the
        // margin; they are at least 20 high so that a collapsed band still shows one.
        const QRect caption = m_captionsRotated ? QRect(body.left() - captionWidth() - int(m_document.report().page.marginLeft * pixelsPerMm()),
                                                        body.top(), kCaption, std::max(body.height(), kCaption))
                                                : QRect(body.left(), body.top() - kCaption, body.width(), kCaption);
        painter.fillRect(caption, QColor(0xC0, 0xC0, 0xC0));
        painter.setPen(m_settings.bandNameFontColor);
        const QString text = bandCaption(band.kind) + QStringLiteral(": ") + band.name;
        painter.save();
        if (m_captionsRotated) {
            // After moving to the lower left corner and turning by -90 degrees the text runs
            // upwards, so the rectangle below has width and height swapped.
            painter.translate(caption.bottomLeft());
            painter.rotate(-90);
            painter.drawText(QRect(0, 0, caption.height(), caption.width()), Qt::AlignLeft | Qt::AlignVCenter, u' ' + text);
        } else {
            painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, u' ' + text);
        }
        painter.restore();
    }
    // A collapsed band with its caption above has no body to paint.
    if (body.height() <= 0)
        return;
    // The band is wrapped as a page of its own, placed at 0,0, and handed to the report's page
    // painter. The translation puts it in position, and the clip cuts off elements that reach
    // beyond the body.
    report::PlacedBand placed;
    placed.kind = band.kind;
    placed.name = band.name;
    placed.rect = QRectF(0, 0, m_document.bandWidth(), band.height);
    placed.color = band.color;
    placed.frame = band.frame;
    for (const report::Element &e : band.elements)
        if (e.visible)
            placed.items.push_back({shownElement(e), {}, {}});
    report::Page page;
    page.bands.push_back(std::move(placed));
    painter.save();
    painter.setClipRect(body);
    painter.translate(body.topLeft());
    report::PagePainter(painter, pixelsPerMm()).paint(page);
    painter.restore();
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
    painter.drawRect(body);
    if (m_settings.showComponentFrames) {
        painter.setPen(QPen(m_settings.componentFrameColor, 1, Qt::PenStyle(m_settings.componentFrameStyle)));
        // This loop covers all elements, so invisible ones, which are left out of the painted
        // page, still show a frame.
        for (int e = 0; e < int(band.elements.size()); ++e)
            painter.drawRect(elementRect({b, e}));
    }
}

void DesignArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus();
    m_pressAt = m_dragTo = event->position().toPoint();
    const int band = bandAt(m_pressAt);
    // An armed tool takes the press entirely: nothing is selected or dragged. A press outside the
    // bands leaves the tool armed.
    if (m_tool) {
        if (band >= 0) {
            m_document.addElement(*m_tool, band, mmInBand(band, m_pressAt));
            if (!m_keepTool) {
                setTool(std::nullopt);
                emit toolUsed();
            }
        }
        return;
    }
    const ElementRef hit = elementAt(m_pressAt);
    const auto &selection = m_document.selection();
    const bool selected = std::find(selection.begin(), selection.end(), hit) != selection.end();
    if (hit.band >= 0 && (event->modifiers() & Qt::ShiftModifier)) {
        m_document.toggle(hit);
        return;
    }
    if (hit.band >= 0) {
        // Pressing an element that is already selected keeps the whole selection, so that a group
        // can be moved or resized together.
        if (!selected)
            m_document.select({hit});
        const QPoint corner = elementRect(hit).bottomRight();
        // Measured as the sum of both distances: 3 left and 2 up of the corner make 5 and resize,
        // 3 and 3 make 6 and move.
        m_drag = (m_pressAt - corner).manhattanLength() <= kHandle ? Drag::Resize : Drag::Move;
        return;
    }
    // Comes after the element test, so an element lying on the edge wins. Collapsed bands are
    // excluded because their drawn height says nothing about the real one.
    if (band >= 0 && std::abs(m_pressAt.y() - bandRect(band).bottom()) <= kHandle / 2 && !m_bandsCollapsed) {
        m_drag = Drag::BandHeight;
        m_dragBand = band;
        return;
    }
    // Outside the bands this passes -1. The rubber band starts in either case, so a plain click
    // just selects the band.
    m_document.selectBand(band);
    m_drag = Drag::Rubber;
}

void DesignArea::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so moves also arrive with no button pressed.
    if (m_drag == Drag::None)
        return;
    m_dragTo = event->position().toPoint();
    update();
}

void DesignArea::mouseReleaseEvent(QMouseEvent *event)
{
    // The drag ends before the document is changed, so a repaint caused by that change draws no
    // drag outline.
    const Drag drag = std::exchange(m_drag, Drag::None);
    m_dragTo = event->position().toPoint();
    const QPointF mm = QPointF(m_dragTo - m_pressAt) / pixelsPerMm();
    // A jitter of up to 2 pixels, counted over both axes, remains a click and moves nothing.
    const bool moved = (m_dragTo - m_pressAt).manhattanLength() > 2;
    switch (drag) {
    case Drag::Move:
        if (moved)
            m_document.moveSelection(mm.x(), mm.y(), true);
        break;
    case Drag::Resize:
        if (moved)
            m_document.resizeSelection(mm.x(), mm.y(), true);
        break;
    case Drag::BandHeight:
        // The pointer's distance from the top of the body becomes the new height.
        m_document.setBandHeight(m_dragBand, mmInBand(m_dragBand, m_dragTo).y());
        break;
    case Drag::Rubber:
        if (moved) {
            const QRect rubber = QRect(m_pressAt, m_dragTo).normalized();
            std::vector<ElementRef> touched;
            for (int b = 0; b < int(m_document.report().bands.size()); ++b)
                for (int e = 0; e < int(m_document.report().bands[b].elements.size()); ++e)
                    if (elementRect({b, e}).intersects(rubber))
                        touched.push_back({b, e});
            if (!touched.empty())
                m_document.select(touched);
        }
        break;
    case Drag::None: break;
    }
    m_pressAt = m_dragTo;
    update();
}

void DesignArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press that precedes a double click has normally set the selection already, so here it is
    // enough to ask for the properties.
    if (elementAt(event->position().toPoint()).band >= 0 || m_document.selectedBand() >= 0)
        emit propertiesRequested();
}

void DesignArea::keyPressEvent(QKeyEvent *event)
{
    // The settings give steps in design units: at 100 % zoom a step of 4 moves by 4 pixels, and at
    // 200 % the same distance in the report covers 8.
    const double stepX = m_settings.keyboardMoveX * kMmPerUnit, stepY = m_settings.keyboardMoveY * kMmPerUnit;
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-stepX, 0}; break;
    case Qt::Key_Right: step = {stepX, 0}; break;
    case Qt::Key_Up: step = {0, -stepY}; break;
    case Qt::Key_Down: step = {0, stepY}; break;
    // Other keys go on to the base class, so that parent widgets can still handle them.
    default: QWidget::keyPressEvent(event); return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        m_document.resizeSelection(step.x(), step.y(), false);
    else
        m_document.moveSelection(step.x(), step.y(), false);
}

void DesignArea::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(FieldMimeType)))
        event->acceptProposedAction();
}

void DesignArea::dragMoveEvent(QDragMoveEvent *event)
{
    // Decided again at each position, so the cursor shows whether a drop would land on a band.
    if (bandAt(event->position().toPoint()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignArea::dropEvent(QDropEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int band = bandAt(at);
    const QStringList field = QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(FieldMimeType))).split(u'\n');
    // The payload must be exactly source and field, as DataFieldList::mimeData writes them;
    // anything else is dropped without a change.
    if (band < 0 || field.size() != 2)
        return;
    m_document.addDataField(field[0], field[1], band, mmInBand(band, at));
    event->acceptProposedAction();
}

} // namespace trazel
