#pragma once

#include "trazel/ReportDocument.h"

#include "platform/report/model/Types.h"

#include <QWidget>

#include <optional>

namespace trazel {

// The design area: the report's bands one under the other, each with its caption, and their
// elements drawn as they print. A click selects (Shift adds), a drag moves the selection or, from
// an element's lower-right corner, resizes it, and a drag from empty paper selects what the
// rubber band touches; a drag of a band's lower edge sets its height. With an element tool
// chosen, a click on a band places a new element there. Fields dropped from the data-field list
// become data fields where they fall.
class DesignArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *FieldMimeType = "application/x-trazel-field";

    DesignArea(ReportDocument &document, const DesignerSettings &settings, QWidget *parent = nullptr);

    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // The element kind the next click places; `keep` leaves it chosen after placing.
    void setTool(std::optional<report::ElementKind> kind, bool keep = false);
    std::optional<report::ElementKind> tool() const { return m_tool; }
    void setCaptionsRotated(bool rotated);
    void setBandsCollapsed(bool collapsed);

    // Where things are drawn, in the area's pixels.
    QRect bandRect(int band) const;
    QRect elementRect(ElementRef ref) const;
    int bandAt(QPoint point) const;
    ElementRef elementAt(QPoint point) const;
    double pixelsPerMm() const;
    int pageLeft() const; // the page's left edge

    QSize sizeHint() const override;

signals:
    void toolUsed();          // an element was placed and the tool went back to selecting
    void propertiesRequested();
    void layoutChanged();     // the zoom, the bands or their captions changed size

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class Drag { None, Move, Resize, BandHeight, Rubber };

    int captionHeight() const;
    int captionWidth() const;
    QPointF mmInBand(int band, QPoint point) const;
    void paintBand(QPainter &painter, int band);
    void relayout();

    ReportDocument &m_document;
    const DesignerSettings &m_settings;
    int m_zoom = 100;
    std::optional<report::ElementKind> m_tool;
    bool m_keepTool = false;
    bool m_captionsRotated = false;
    bool m_bandsCollapsed = false;
    Drag m_drag = Drag::None;
    int m_dragBand = -1;
    QPoint m_pressAt;
    QPoint m_dragTo;
};

} // namespace trazel
