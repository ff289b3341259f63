# brintal_copy_dll(<target>...): keeps brintal.dll next to each target's file, so the program finds
# the control at run time. Works for both ways of using the package (add_subdirectory and
# find_package), from any directory and under the policies of any CMake from 3.16 on. The copy is
# checked at every build of the target, so a rebuilt or reinstalled DLL follows.
function(brintal_copy_dll)
    get_target_property(built Brintal::dll ALIASED_TARGET)
    foreach(target ${ARGN})
        set(copy ${target}_brintal_dll)
        # The target's directory is written into a script when the build system is generated: a
        # copying command that named it would, before CMake 3.19 (policy CMP0112), make the copy
        # depend on the target, which depends on the copy.
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${copy}-$<CONFIG>.cmake)
        file(GENERATE OUTPUT ${script} CONTENT
             "file(COPY [[$<TARGET_FILE:Brintal::dll>]] DESTINATION [[$<TARGET_FILE_DIR:${target}>]])\n")
        add_custom_target(${copy} COMMAND ${CMAKE_COMMAND} -P ${script}
            COMMENT "brintal.dll beside ${target}" VERBATIM)
        if(built)
            add_dependencies(${copy} ${built})  # the control is built in this tree: build it first
        endif()
        add_dependencies(${target} ${copy})
    endforeach()
endfunction()
