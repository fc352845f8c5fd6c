#pragma once

#include <QString>

// A fresh folder of the tests' own that root alone can change, with every
// folder above it root's alone, for trees the update helper's trust check
// is to accept: the build folder may lie anywhere (under /tmp, in a home
// folder others may enter), so trees are never laid out beside it. Made
// under /run where root runs the tests, and removed with all it holds.
class RootOnlyFolder
{
public:
    RootOnlyFolder();
    ~RootOnlyFolder();
    RootOnlyFolder(const RootOnlyFolder &) = delete;
    RootOnlyFolder &operator=(const RootOnlyFolder &) = delete;

    // Empty when the folder is there; else why not (the tests do not run
    // as root, or no parent is root's alone).
    QString unavailable() const { return m_why; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;

private:
    QString m_path;
    QString m_why;
};
