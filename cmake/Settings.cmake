# The build's settings. At run time, environment variables of the same names override the first three.

set(LARKSPUR_CONFIG_URL "" CACHE STRING "Base address of the remote configuration service; empty for none")
set(LARKSPUR_PROMO_URL "" CACHE STRING "Base address of the cross-promotion service; empty for none")
set(LARKSPUR_PROMO_KEY "" CACHE STRING "Key for the cross-promotion service")
set(LARKSPUR_PACKAGE_ID com.example.larkspur CACHE STRING "The game's package identifier")
set(LARKSPUR_APP_VERSION ${PROJECT_VERSION} CACHE STRING "The version that the game shows and reports")
set(LARKSPUR_PRODUCT_CODE 100 CACHE STRING "The game's three-digit code in the back end")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/settings/BuildSettings.h @ONLY)
