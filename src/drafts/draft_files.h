#pragma once
// File operations of the Drafts folder: owner-only folders (0700) and files (0600), written
// atomically and durably (a file beside the old one that then takes its place), and failures that keep the
// system's error number, so that a full disk can be told apart.

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

class DraftFileError : public std::runtime_error {
public:
    DraftFileError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    // The errno of the failure.
    int code() const { return m_code; }

private:
    int m_code;
};

namespace draft_files {

// Makes the folder and its missing parents, owner-only; an existing folder is no error.
void makeFolder(const QString& path);
// What a write in progress is named beside its file until it takes the file's place.
inline constexpr char leftoverSuffix[] = ".saving";
// Writes the whole file atomically and durably (the file and then its folder reach the disk),
// owner-only.
void write(const QString& path, const QByteArray& bytes);
// Removes, in the folder and below it, what writes cut short by a crash or a power cut left.
void removeLeftovers(const QString& folder);
// The largest draft file read. Drafts longer than the typing limit arrive by paste and sync (a
// draft of megabytes is read in full), so the bound is set far above any such text with its
// characters escaped, its image list and sync state: it keeps a damaged or hostile file from
// taking the app's memory, not a long draft from opening.
inline constexpr qint64 documentLimit = 64 * 1024 * 1024;
// The largest image file read: a picture at the largest side kept, as PNG.
inline constexpr qint64 imageLimit = 64 * 1024 * 1024;
// The whole file when it is a regular file of at most `limit` bytes; none otherwise, or when it
// cannot be read (a FIFO or a device is never waited on).
std::optional<QByteArray> read(const QString& path, qint64 limit);
// Removes the file; a missing file is no error.
void remove(const QString& path);
// Removes the folder with everything in it; failures are ignored.
void removeFolder(const QString& path);
bool exists(const QString& path);

}  // namespace draft_files
