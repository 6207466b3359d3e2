#pragma once
// Files as the suite uses them: sequential text files in windows-1251 with CR LF,
// directory look-up with a wildcard, deleting a file. Paths may use backslashes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "lines.h"

namespace rt {

// Backslashes become slashes.
QString NativePath(const QString& path);
// The folder of the program file, without a trailing separator. A test may set it.
QString AppPath();
void SetAppPath(const QString& folder);

// A sequential text file: open, read or write, close, within one handler.
class TextFile {
public:
    enum Mode { Input, Output, Append };
    TextFile() = default;
    TextFile(const QString& path, Mode mode) { Open(path, mode); }
    ~TextFile() { Finish(); }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Fails when an input file is missing (or is not a regular file, see LineReader) or
    // a file cannot be created. A file to write is neither reached through a link nor
    // written when it is not a regular file of the user's with a single name; it is
    // emptied (Output) only once it has passed.
    void Open(const QString& path, Mode mode);
    // Opens for input a file that the program writes itself and hands on (a shortcut):
    // only a regular file of the user's, not reached through a link; where this process
    // last wrote the path, only what it wrote there, so that a file swapped in or changed
    // since fails as a missing one would.
    void OpenWritten(const QString& path);
    // Writes what was printed; fails when the writing or the closing fails (a full
    // disk), the file then holding what could be written.
    void Close();
    bool IsOpen() const { return open_; }
    // End of file; a file that failed to open counts as ended.
    bool Eof() const;
    // One whole line without its line end, by the rules of LineReader. Fails past the end.
    QString LineInput();
    // Writes the text and CR LF.
    void PrintLine(const QString& text);

private:
    // Closes; false when what was printed could not all be written.
    bool Finish();
    QString path_;
    Mode mode_ = Input;
    bool open_ = false;
    int fd_ = -1;  // the file being written
    std::unique_ptr<LineReader> in_;
    QByteArray out_;
};

// The first name (in name order) in the pattern's folder that matches its wildcard
// (* and ?), normal files only; "" when there is none.
QString Dir(const QString& pattern);
// Deletes a file; fails when it does not exist.
void Kill(const QString& path);

}  // namespace rt
