// Fixes the variant that a program runs on. Only the application class includes this file, and is compiled once for
// each variant; everything else sees a KavoApplication.
#pragma once

#ifdef LARKSPUR_ANDROID_VARIANT
#include "platform/KavoApplicationAndroidImp.h"
#else
#include "platform/KavoApplicationStandaloneImp.h"
#endif

namespace larkspur
{

#ifdef LARKSPUR_ANDROID_VARIANT
class KavoApplicationImp : public KavoApplicationAndroidImp
#else
class KavoApplicationImp : public KavoApplicationStandaloneImp
#endif
{
};

} // namespace larkspur
