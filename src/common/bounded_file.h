#pragma once
// The one way a file is read: without blocking on a FIFO or a device, a regular file only, and never
// more of it than the caller's limit. A settings file that is a link to /dev/zero, a FIFO nobody
// writes or a sparse file of many gigabytes is refused at once instead of freezing the app or
// exhausting its memory. Files that report a size of 0 (those of /proc) are read up to the limit.
// The app's own resources (":/…") are read too, under the same limit.

#include <QByteArray>
#include <QString>

#include <optional>

namespace bounded_file {

enum class Refusal {
    missing,  // nothing at the path
    unopenable,  // it could not be opened (permissions, …): see `code`
    folder,  // a folder where the file should be
    notRegular,  // a FIFO, a device, a socket
    tooLarge,  // its size is past the limit
    grewPastLimit,  // it grew past the limit while being read: cut, and to be taken as damaged
    readFailed,  // the read itself failed: see `code`
};

struct Read {
    QByteArray bytes;  // the whole file, when there is no refusal
    std::optional<Refusal> refusal;  // none when read whole
    int code = 0;  // the errno of an unopenable file or a failed read
    explicit operator bool() const { return !refusal; }
};

// Reads the whole file at `path` if it is a regular file of at most `limit` bytes.
Read read(const QString& path, qint64 limit);
// The file's bytes, or none when it was refused.
std::optional<QByteArray> readOrNone(const QString& path, qint64 limit);
// Why a read was refused, for the log (English, never shown).
QString describe(const Read& read);

}  // namespace bounded_file
