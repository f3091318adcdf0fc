find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf libpng glesv2 egl openal sndfile theoradec ogg libcurl yaml-cpp libpcre2-8 nlohmann_json glm)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::Platform box2d::box2d Threads::Threads)
