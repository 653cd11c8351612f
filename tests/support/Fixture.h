// What the fixtures share: a test fails when it leaves an error in the log that it has not claimed.
#pragma once

#include <gmock/gmock.h>

namespace engine
{

template <class DriverType>
class Fixture : public testing::Test, public DriverType
{
protected:
    // Claims the errors logged so far that contain this text, and fails when there is none.
    void ExpectError(std::string_view part)
    {
        EXPECT_GT(this->DropErrors(part), 0u) << "No error mentions \"" << part << "\"";
    }

    ~Fixture() override
    {
        this->Stop();
        for (const std::string& error : this->TakeErrors())
            ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
};

} // namespace engine
