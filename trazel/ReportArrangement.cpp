// The edits of a ReportDocument that place, arrange, copy and delete its components.
#include "trazel/ReportDocument.h"

#include "trazel/ComponentNames.h"

#include "platform/report/model/TemplateEnums.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace trazel {

void ReportDocument::moveSelection(double dx, double dy, bool snap)
{
    editSelection([&](report::Element &e) {
        // The delta is added before snapping, so the new position is what lands on the grid: with
        // a 5 mm grid, a left of 12 moved by 4 gives 16 and rounds to 15.
        e.left = std::max(0.0, snap ? snapX(e.left + dx) : e.left + dx);
        e.top = std::max(0.0, snap ? snapY(e.top + dy) : e.top + dy);
    });
}

void ReportDocument::resizeSelection(double dw, double dh, bool snap)
{
    editSelection([&](report::Element &e) {
        // The far edge is snapped, not the size: with a 5 mm grid, left 3, width 10 and dw 4 put
        // the right edge at 17, which rounds to 15, so the width becomes 12.
        const double right = e.left + e.width + dw, bottom = e.top + e.height + dh;
        e.width = std::max(minimumSize(), (snap ? snapX(right) : right) - e.left);
        e.height = std::max(minimumSize(), (snap ? snapY(bottom) : bottom) - e.top);
    });
}

void ReportDocument::setBandHeight(int band, double height)
{
    if (band < 0 || band >= int(m_report.bands.size()))
        return;
    change([&](report::Report &r) { r.bands[band].height = std::max(minimumSize(), snapY(height)); });
}

void ReportDocument::align(Align how)
{
    if (m_selection.empty())
        return;
    // A copy, so the reference keeps its numbers while the loop edits that same element too.
    const report::Element first = *element(m_selection.front());
    const double bandHeight = m_report.bands[m_selection.front().band].height;
    const double width = bandWidth();
    editSelection([&](report::Element &e) {
        switch (how) {
        case Align::Left: e.left = first.left; break;
        // With the first element at left 10 and 40 wide, an element 20 wide goes to 30 here and to
        // 20 under CenterHorizontal.
        case Align::Right: e.left = first.left + first.width - e.width; break;
        case Align::Top: e.top = first.top; break;
        case Align::Bottom: e.top = first.top + first.height - e.height; break;
        case Align::CenterHorizontal: e.left = first.left + (first.width - e.width) / 2; break;
        case Align::CenterVertical: e.top = first.top + (first.height - e.height) / 2; break;
        case Align::BandHorizontal: e.left = (width - e.width) / 2; break;
        case Align::BandVertical: e.top = (bandHeight - e.height) / 2; break;
        }
        // An element larger than its reference or its band can work out negative; it is put at 0
        // instead.
        e.left = std::max(0.0, e.left);
        e.top = std::max(0.0, e.top);
    });
}

void ReportDocument::space(Spacing how)
{
    if (m_selection.size() < 3)
        return;
    const bool across = how == Spacing::Horizontal;
    change([&](report::Report &) {
        std::vector<report::Element *> elements = selectedElements();
        const auto start = [across](const report::Element *e) { return across ? e->left : e->top; };
        const auto size = [across](const report::Element *e) { return across ? e->width : e->height; };
        std::sort(elements.begin(), elements.end(),
                  [&](const report::Element *a, const report::Element *b) { return start(a) < start(b); });
        double used = 0;
        for (const report::Element *e : elements)
            used += size(e);
        const double from = start(elements.front());
        const double to = start(elements.back()) + size(elements.back());
        // Three elements 10 wide at 0, 15 and 50 span 60 and use 30: the gap is 15 and they end up
        // at 0, 25 and 50. When the sizes add up to more than the span, the gap is negative and
        // the overlap is even.
        const double gap = (to - from - used) / double(elements.size() - 1);
        double at = from;
        for (report::Element *e : elements) {
            (across ? e->left : e->top) = at;
            at += size(e) + gap;
        }
    });
}

void ReportDocument::sendToBack()
{
    // Elements paint in their band's order: the first is the furthest back.
    std::vector<ElementRef> moved = m_selection;
    // From the last to the first, so the moved elements keep their own order: in A B C D with B
    // and D selected, D goes first (D A B C), then B, found at 1 + 1, giving B D A C.
    std::sort(moved.begin(), moved.end(), std::greater<>());
    change([&](report::Report &r) {
        // Each element put first pushes the band's earlier ones one place on.
        std::map<int, int> shift;
        for (const ElementRef &ref : moved) {
            auto &list = r.bands[ref.band].elements;
            const int at = ref.element + shift[ref.band]++;
            std::rotate(list.begin(), list.begin() + at, list.begin() + at + 1);
        }
    });
    // References are positions, and the rotation has changed what lies at them.
    clearSelection();
}

void ReportDocument::bringToFront()
{
    std::vector<ElementRef> moved = m_selection;
    // Ascending here, for the same reason: in A B C D with B and D selected, B goes last (A C D
    // B), then D, found at 3 - 1, giving A C B D.
    std::sort(moved.begin(), moved.end());
    change([&](report::Report &r) {
        // Each element put last pulls the band's later ones one place back.
        std::map<int, int> shift;
        for (const ElementRef &ref : moved) {
            auto &list = r.bands[ref.band].elements;
            const int at = ref.element - shift[ref.band]++;
            std::rotate(list.begin() + at, list.begin() + at + 1, list.end());
        }
    });
    clearSelection();
}

void ReportDocument::frameSelection()
{
    editSelection([](report::Element &e) { e.frame.left = e.frame.top = e.frame.right = e.frame.bottom = true; });
}

void ReportDocument::copy()
{
    // An empty selection keeps the earlier copy. The clipboard holds elements by value, so it
    // outlives their deletion and the loading of another report.
    if (m_selection.empty())
        return;
    m_clipboard.clear();
    for (const ElementRef &ref : m_selection)
        m_clipboard.push_back(*element(ref));
}

void ReportDocument::cut()
{
    copy();
    deleteSelection();
}

bool ReportDocument::canPaste() const { return !m_clipboard.empty() && !m_report.bands.empty(); }

void ReportDocument::paste()
{
    if (!canPaste())
        return;
    const int band = m_selectedBand >= 0 ? m_selectedBand : 0;
    const int first = int(m_report.bands[band].elements.size());
    change([&](report::Report &r) {
        // A copy per turn: the clipboard stays as it was for a later paste. Since pasted elements
        // enter `r` at once, the next name is checked against them too.
        for (report::Element e : m_clipboard) {
            if (!isFreeComponentName(r, e.name))
                e.name = newComponentName(r, report::enumName(e.kind));
            e.left += gridX();
            e.top += gridY();
            r.bands[band].elements.push_back(std::move(e));
        }
    });
    std::vector<ElementRef> pasted;
    for (int i = first; i < int(m_report.bands[band].elements.size()); ++i)
        pasted.push_back({band, i});
    select(pasted);
}

void ReportDocument::deleteSelection()
{
    if (m_selection.empty())
        return;
    std::vector<ElementRef> doomed = m_selection;
    // Highest positions first: erasing 3 and then 1 works, while erasing 1 first would move the
    // other to 2.
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    change([&](report::Report &r) {
        for (const ElementRef &ref : doomed)
            r.bands[ref.band].elements.erase(r.bands[ref.band].elements.begin() + ref.element);
    });
    clearSelection();
}

void ReportDocument::deleteBand(int band)
{
    if (band < 0 || band >= int(m_report.bands.size()))
        return;
    change([&](report::Report &r) { r.bands.erase(r.bands.begin() + band); });
    clearSelection();
}

} // namespace trazel
