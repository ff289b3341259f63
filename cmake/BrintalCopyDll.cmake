# brintal_copy_dll(<target>...): keeps brintal.dll next to each target's file, so the program finds
# the control at run time. Works for both ways of using the package (add_subdirectory and
# find_package). The copy is checked at every build, so a rebuilt or reinstalled DLL follows.
function(brintal_copy_dll)
    get_target_property(built Brintal::dll ALIASED_TARGET)
    foreach(target ${ARGN})
        set(copy ${target}_brintal_dll)
        add_custom_target(${copy}
            COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${target}>
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Brintal::dll> $<TARGET_FILE_DIR:${target}>/
            COMMENT "brintal.dll beside ${target}" VERBATIM)
        if(built)
            add_dependencies(${copy} ${built})  # the control is built in this tree: build it first
        endif()
        add_dependencies(${target} ${copy})
    endforeach()
endfunction()
