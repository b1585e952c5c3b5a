#pragma once
// What the hardening tests need beyond the document tests' helpers (scratch folders,
// whole-file reads and writes, a body or a program run in a child): running without
// root's privileges.
#include <string>
#include <vector>

#include "tests/document/FileTestSupport.h"

namespace tavrin::hardening {

using test::ProgramRun;
using test::ReadBytes;
using test::RunProgram;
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

}  // namespace tavrin::hardening
