#pragma once

#include "platform/db/InsertOutcomeNotice.h"
#include "platform/db/storage/StoredValueNotice.h"

#include <QStringList>

#include <functional>

// Collects into `told` what a notice tells while it lives, and gives the notice back its previous
// teller when it ends, whichever way the test leaves (a failed ASSERT included): a teller left
// behind would write into the list of a test that has ended.
template <auto SetTeller>
class NoticesTold
{
public:
    explicit NoticesTold(QStringList &told)
        : previous_(SetTeller([&told](const QString &message) { told << message; }))
    {
    }
    ~NoticesTold() { SetTeller(previous_); }
    NoticesTold(const NoticesTold &) = delete;
    NoticesTold &operator=(const NoticesTold &) = delete;

private:
    std::function<void(const QString &)> previous_;
};

// What the table layer tells of a stored value it cannot read.
using StoredValuesTold = NoticesTold<&db::StoredValueNotice::setTeller>;
// What the table layer tells of a new row's outcome once the server answers.
using InsertOutcomesTold = NoticesTold<&db::InsertOutcomeNotice::setTeller>;
