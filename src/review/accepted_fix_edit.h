#pragma once
// One accepted fix in the coordinates of the text just before it was written: the review moves
// the fixes after it, and those that arrive later, by its delta.

#include <QtGlobal>

struct AcceptedFixEdit {
    qint64 location = 0;
    qint64 end = 0;
    qint64 delta = 0;  // the replacement's length minus the original's
    friend bool operator==(const AcceptedFixEdit&, const AcceptedFixEdit&) = default;
};
