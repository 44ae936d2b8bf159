// A fixture with a folder for small sources, which lasts as long as the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "packs/baker/files.h"

class SourceFolder : public testing::Test {
protected:
    const baker::Path folder = baker::Path(testing::TempDir()) / ("baker test " + std::to_string(getpid()));

    ~SourceFolder() override { remove_all(folder); }

    baker::Path source(const std::string& name, const std::string& text) {
        baker::write_file(folder / name, baker::Blob(text.begin(), text.end()));
        return folder / name;
    }
};
