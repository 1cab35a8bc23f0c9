# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh does it for the
# release build) makes dravenholm_<version>_amd64.deb from the install layout, under /usr.
# The libraries it needs come from dpkg-shlibdeps; what the program loads at run time
# (Qt's platform plugins, the fonts it asks for) is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dravenholm)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dravenholm developers")
set(CPACK_PACKAGE_CONTACT "Dravenholm developers <dravenholm@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the files that name their own path (the desktop entry) say /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.dravenholm.example/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "unit converter with results log and calculator
Dravenholm converts values between 331 units of measure in 24 categories,
from acceleration and angles to volume and capacity. Results have 0 to 16
decimals, thousands separators or scientific notation, and unit names in
European or USA spelling.
.
Results go into a log that can be amended, saved, opened, printed, copied
and mailed; a pop-up calculator with a memory that survives restarts feeds
values to the entry or the log. Built-in help explains every window,
command and message.")

# A system install under /usr carries the copyright file and changelog in /usr/share/doc,
# and its manual pages compressed, as Debian has them.
set(package_doc ${CMAKE_BINARY_DIR}/packaging/doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${package_doc}/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${package_doc}/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright ${package_doc}/copyright COPYONLY)
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    file(INSTALL \"${package_doc}/copyright\" \"${package_doc}/changelog.gz\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/doc/dravenholm\"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    set(page \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man1/dravenholm.1\")
    if(EXISTS \"\${page}\")
      execute_process(COMMAND gzip -9nf \"\${page}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
")

include(CPack)

# Installs the package into a fresh Debian 12 root and removes it again. It packages the
# release build; a sanitizer build is never shipped.
if(DRAVENHOLM_BUILD_TESTS AND NOT DRAVENHOLM_SANITIZE)
  add_test(NAME packaging.debian_package
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/PackageTest.sh ${CMAKE_BINARY_DIR}
                   ${PROJECT_VERSION})
  set_tests_properties(packaging.debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1800
                       RUN_SERIAL TRUE)
endif()
