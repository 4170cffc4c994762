/*
 * Runs the tests with console logging at error level, and turns an error report into a test
 * failure unless ExpectedErrors is collecting them.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Log.h"
#include "support/base/ExpectedErrors.h"

int main(int argc, char** argv) {
    using namespace velmora;
    testing::InitGoogleTest(&argc, argv);
    Log::SetConsoleLevel(Log::Level::Error);
    ErrorReported().Connect(Forever(), [](const std::string& message) {
        if (!ExpectedErrors::AreCollected()) ADD_FAILURE() << "unexpected error report: " << message;
    });
    return RUN_ALL_TESTS();
}
