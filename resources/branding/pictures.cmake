# The branding pictures and the window icon as the program loads them, for the target
# dravenholm_branding (included by branding/CMakeLists.txt).
#
# The two entries of branding.qrc name the supplier's logo and the product banner. A vector
# picture (SVG) is drawn here, at build time, at 1x and 2x, and kept as its pixels
# (platform/PixelPicture.h), so that the program neither draws an SVG nor decodes a PNG while it
# starts; a bitmap (PNG, JPEG) is taken as it is. The window icon is drawn the same
# way from resources/desktop/dravenholm.svg at the sizes a window icon takes.
set(pictures_source ${PROJECT_SOURCE_DIR}/resources/branding)
set(pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(pictures_tool ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                  $<TARGET_FILE:dravenholm_doctool>)
file(READ ${pictures_source}/branding.qrc pictures_qrc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pictures_source}/branding.qrc)

set(picture_files)
foreach(entry "SupplierLogo;350;65" "DravenholmBanner;578;81")
  list(GET entry 0 alias)
  list(GET entry 1 width)
  list(GET entry 2 height)
  if(NOT pictures_qrc MATCHES "<file alias=\"${alias}\">([^<]+)</file>")
    message(FATAL_ERROR "resources/branding/branding.qrc names no file for ${alias}")
  endif()
  set(source ${pictures_source}/${CMAKE_MATCH_1})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  # Told apart by content, as the program does: "<svg" near the start (hex 3c737667).
  file(READ ${source} head LIMIT 4096 HEX)
  if(head MATCHES "3c737667")
    math(EXPR width2 "${width} * 2")
    math(EXPR height2 "${height} * 2")
    set(plain ${pictures_dir}/${alias}.pixels)
    set(sharp ${pictures_dir}/${alias}@2x.pixels)
    add_custom_command(OUTPUT ${plain} ${sharp}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures_dir}
                       COMMAND ${pictures_tool} pixels ${source} ${width} ${height} ${plain}
                       COMMAND ${pictures_tool} pixels ${source} ${width2} ${height2} ${sharp}
                       DEPENDS dravenholm_doctool ${source}
                       COMMENT "Drawing the branding picture ${alias} at 1x and 2x" VERBATIM)
    set_source_files_properties(${plain} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    set_source_files_properties(${sharp} PROPERTIES QT_RESOURCE_ALIAS ${alias}@2x)
    list(APPEND picture_files ${plain} ${sharp})
  else()
    set_source_files_properties(${source} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND picture_files ${source})
  endif()
endforeach()
# Uncompressed, so that the program reads a picture where it lies in the executable.
qt_add_resources(dravenholm_branding branding_pictures PREFIX /branding FILES ${picture_files}
                 OPTIONS --no-compress)

set(icon_source ${PROJECT_SOURCE_DIR}/resources/desktop/dravenholm.svg)
set(icon_files)
foreach(size 16 24 32 48 64 128 256)
  set(png ${pictures_dir}/dravenholm-${size}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures_dir}
                     COMMAND ${pictures_tool} png ${icon_source} ${size} ${png}
                     DEPENDS dravenholm_doctool ${icon_source} VERBATIM)
  set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS dravenholm-${size}.png)
  list(APPEND icon_files ${png})
endforeach()
qt_add_resources(dravenholm_branding window_icon PREFIX /icons FILES ${icon_files})
