#pragma once
// What the hardening tests need beyond the document tests' helpers (scratch folders,
// whole-file reads and writes, a body run in a child): running without root's
// privileges, and running a program with a time limit, its outputs gathered.
#include <string>
#include <vector>

#include "tests/doc/FileTestSupport.h"

namespace tavrin::hardening {

using test::ReadBytes;
using test::RunInChild;
using test::TempFolder;
using test::WriteBytes;

// A scratch folder that any user may enter, as a child without root's privileges must.
class OpenTempFolder : public TempFolder {
public:
    OpenTempFolder();
};

// In a child running as root: become the user nobody, so that permission bits count.
// False when that cannot be done.
bool DropRootPrivileges();
// Whether tests can see permission bits count, either because we are not root or
// because a child can drop root's privileges.
bool CanTestPermissions();

// A program run to its end, its standard input given, its outputs gathered. status is
// its exit status, or 128 + the signal that ended it.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};
// Runs argv[0] with argv; the child gets an alarm of limitSeconds, so that a program
// that would never end is killed by SIGALRM (status 142) instead of hanging the test.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input = {},
                      unsigned limitSeconds = 20);

}  // namespace tavrin::hardening
