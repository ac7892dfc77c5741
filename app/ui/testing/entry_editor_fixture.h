// The fixture of the entry editor's test files: the files share one test
// suite, and a test suite has one fixture class.
#pragma once

#include <gtest/gtest.h>

#include "ui/testing/editor_harness.h"

namespace vantor::testing {

class EntryEditorTest : public ::testing::Test, public EditorHarness {};

}  // namespace vantor::testing
