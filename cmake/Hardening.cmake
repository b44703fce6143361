# Debian's hardening flags, as dpkg-buildflags gives them to a package's build: the stack
# protector, fortified C library calls, format checks, and a read-only relocation table
# bound at start. The build type keeps its own optimisation and debug information; the
# sanitizer and fuzz trees keep their own instrumentation.
option(TARNBY_HARDENING "Build with dpkg-buildflags' hardening flags" ON)
find_program(TARNBY_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TARNBY_HARDENING OR TARNBY_SANITIZE OR NOT TARNBY_DPKG_BUILDFLAGS)
    return()
endif()

function(tarnby_buildflags variable output)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${TARNBY_DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # -O and -g are the build type's; the prefix map would hide the sources from debuggers
    # of the build tree.
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*)$")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

tarnby_buildflags(CPPFLAGS preprocessor)
tarnby_buildflags(CXXFLAGS compiler)
tarnby_buildflags(LDFLAGS linker)
# Fortified calls need the optimiser: a Debug build would only warn of them.
foreach(flag ${preprocessor} ${compiler})
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(${linker})
