#pragma once
// How a session writes a fix, or its undo, into the followed field: the text at the range, read
// again and compared with `oldText`, becomes `replacement`. Implemented by the app over the
// desktop's writer; doubled by the session fixture.

#include "capture/write_result.h"

#include <QCoro/QCoroTask>
#include <QString>

class AXElement;

class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                             AXElement element) = 0;
};
