# Install rules: the DLL, the public headers and the CMake package that find_package(Brintal) reads.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS brintal brintal_headers EXPORT BrintalTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp")

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Brintal)
install(EXPORT BrintalTargets NAMESPACE Brintal:: DESTINATION ${package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/BrintalConfig.cmake.in
    ${PROJECT_BINARY_DIR}/BrintalConfig.cmake INSTALL_DESTINATION ${package_dir})
# Any 1.x host works with any later 1.y control: the messages keep their numbers and meanings.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/BrintalConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/BrintalConfig.cmake ${PROJECT_BINARY_DIR}/BrintalConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/BrintalCopyDll.cmake
        DESTINATION ${package_dir})
