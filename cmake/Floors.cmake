# One precompiled header serves every target. It holds no header of ours, so it is almost never rebuilt.
if(PECKING_PCH)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PRIVATE glm::glm fmt::fmt)
    target_precompile_headers(precompiled PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endif()

function(use_precompiled_header target)
    if(PECKING_PCH)
        target_link_libraries(${target} PRIVATE glm::glm fmt::fmt)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# Sets `variable` to every source file under the given folders.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library `name` from src/<name>. Its headers may include what it USES; what it HIDES stays in its sources.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "USES;HIDES" ${ARGN})
    find_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${FLOOR_USES} PRIVATE ${FLOOR_HIDES})
    use_precompiled_header(${name})
endfunction()
