#include "app/Game.h"

namespace larkspur
{

void LaunchGame(const std::string&) {}

} // namespace larkspur
