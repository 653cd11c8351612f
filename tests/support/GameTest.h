// The fixture for tests of the game. A test begins with Launch(), or with Prepare() when it needs no scene.
#pragma once

#include "harness/Harness.h"
#include "support/Fixture.h"

namespace larkspur
{

class GameTest : public engine::Fixture<Harness>
{
};

} // namespace larkspur
