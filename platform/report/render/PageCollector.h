#pragma once

#include "platform/report/model/Page.h"

#include <vector>

namespace report {

// Keeps every page of a run: for the preview, which pages back and forth.
class PageCollector : public PageConsumer
{
public:
    void addPage(const Page &page) override { pages.push_back(page); }

    std::vector<Page> pages;
};

} // namespace report
