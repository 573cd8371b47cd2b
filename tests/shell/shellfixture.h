#pragma once
// What the shell's tests share: a data folder with the sign picture, the menu tile, interface
// texts that name their own line ("T84"), and section windows that record how they were opened.
#include "fixture.h"
#include "shell/windowset.h"

#include <QWidget>

namespace tavrino::test {

// Prepares the shared state the main window reads and resets the navigation state.
class ShellFixture {
public:
    explicit ShellFixture(bool withSign = true);
    ~ShellFixture();
    DataFixture data;
};

// A stand-in for a section window, for the tests of which window shows.
class FakeSection : public QWidget {
    Q_OBJECT
public:
    explicit FakeSection(const QString& name);
};

}  // namespace tavrino::test
