find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(device REQUIRED IMPORTED_TARGET
                  sdl2 libpng libjpeg pangocairo librsvg-2.0 openal sndfile libcurl libcrypto)
# Where the words of languages written without spaces lie; the tours judge the lines by it too.
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What any code may include.
add_library(value_libraries INTERFACE)
target_link_libraries(value_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# What only the .cpp files of engine/ and platform/ include.
add_library(device_libraries INTERFACE)
target_link_libraries(device_libraries INTERFACE PkgConfig::device PkgConfig::icu box2d::box2d spdlog::spdlog)
