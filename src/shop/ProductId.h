// Which of its two product ids a row of the shop tables is sold under.
#pragma once

#include "core/Application.h"
#include "engine/base/Strings.h"

namespace larkspur
{

// Every channel but iOS uses the ids of "en_gp".
template <class Row>
const std::string& ProductIdOf(const Row& product)
{
    return engine::ToLower(App().appTag()) == "en_ios" ? product.EN_iOS_ProductId : product.EN_GP_ProductId;
}

} // namespace larkspur
