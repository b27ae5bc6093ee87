#pragma once

#include "platform/db/storage/Database.h"

// While it lives, the reads of rows of `base` of one kind fail from the `paso`-th on (1: the
// first), as a damaged page of the file would: the layer's own failure injection. `punto` says
// which reads: a local SQL query's (QueryRead: on the file a long result is read a window at a
// time, so a walk meets the failure part way; a server gives a query's result whole when it opens,
// so there the `paso`-th read is that of a later query, if any) or a table object's (TableRead:
// its windows, also those of a cursor of its own that no test reaches). When it goes the reads
// read again.
class LecturasQueFallanDesde
{
public:
    LecturasQueFallanDesde(db::Database &base, db::Database::FailurePoint punto, int paso) : base_(base)
    {
        base_.setFailureHook([this, punto, paso](db::Database::FailurePoint leida) {
            if (leida != punto || ++lecturas_ < paso)
                return false;
            fallo_ = true;
            return true;
        });
    }
    ~LecturasQueFallanDesde() { base_.setFailureHook({}); }
    LecturasQueFallanDesde(const LecturasQueFallanDesde &) = delete;
    LecturasQueFallanDesde &operator=(const LecturasQueFallanDesde &) = delete;

    // Whether the operation got as far as the read that fails.
    bool fallo() const { return fallo_; }

private:
    db::Database &base_;
    int lecturas_ = 0;
    bool fallo_ = false;
};
