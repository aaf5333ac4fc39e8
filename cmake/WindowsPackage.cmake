# For the Windows build: the programs' icon and version, the folder of every
# file the program needs to run (there is no windeployqt for cross builds),
# the NSIS installer and a portable zip of that folder (target windows-package).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
find_program(MAKENSIS makensis REQUIRED)

set(windows_dir ${CMAKE_BINARY_DIR}/windows)
set(package_name tavrona-lexima-${PROJECT_VERSION}-win64)
set(stage ${CMAKE_BINARY_DIR}/${package_name})

# The icon at the sizes Windows asks for, from the one SVG.
set(lexima_windows_icon ${windows_dir}/tavrona-lexima.ico)
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/pictures/icon.svg)
set(icon_commands "")
set(icon_pngs "")
foreach(size 16 24 32 48 64 256)
  list(APPEND icon_commands COMMAND ${RSVG_CONVERT} --width=${size} --height=${size}
       --output=${windows_dir}/icon-${size}.png ${icon_svg})
  list(APPEND icon_pngs ${windows_dir}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${lexima_windows_icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_dir}
  ${icon_commands}
  COMMAND ${ICOTOOL} --create --output=${lexima_windows_icon} ${icon_pngs}
  DEPENDS ${icon_svg} VERBATIM)
add_custom_target(lexima_windows_icon DEPENDS ${lexima_windows_icon})

# Windows wants four numbers.
set(version_numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
list(APPEND version_numbers 0 0 0 0)
list(SUBLIST version_numbers 0 4 version_numbers)
list(JOIN version_numbers "," lexima_version_commas)
list(JOIN version_numbers "." lexima_version_quad)

function(lexima_add_windows_resource program description)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${windows_dir}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${windows_dir}/${program}.rc)
  set_source_files_properties(${windows_dir}/${program}.rc TARGET_DIRECTORY ${program}
    PROPERTIES OBJECT_DEPENDS ${lexima_windows_icon})
  add_dependencies(${program} lexima_windows_icon)
endfunction()
lexima_add_windows_resource(tavrona-lexima "Tavrona Lexima, exercices pour la classe de langue")
lexima_add_windows_resource(tavrona-lexima-convert "Conversion des exercices Tavrona Lexima en pages HTML")

# What the installed program needs beside its two executables: the Qt
# libraries and plugins, Qt's French texts, libzip with its zlib, the class
# session's libmicrohttpd and libqrencode, and the compiler's runtime.
function(mingw_file name out)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${name} introuvable pour ${CMAKE_CXX_COMPILER}")
  endif()
  set(${out} ${path} PARENT_SCOPE)
endfunction()
mingw_file(libgcc_s_seh-1.dll libgcc_dll)
mingw_file(libstdc++-6.dll libstdcxx_dll)
mingw_file(libwinpthread-1.dll winpthread_dll)
mingw_file(zlib1.dll zlib_dll)
find_file(QT_FRENCH_TEXTS qtbase_fr.qm PATHS /usr/share/qt6/translations REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# The licence's text as Debian ships it, for the installer's licence page
# and beside the program.
find_file(LEXIMA_GPL3_TEXT GPL-3 PATHS /usr/share/common-licenses REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# Each entry: the path inside the folder, then where it comes from.
set(package_files
  tavrona-lexima.exe $<TARGET_FILE:tavrona-lexima>
  tavrona-lexima-convert.exe $<TARGET_FILE:tavrona-lexima-convert>
  tavrona-lexima-pdf.dll $<TARGET_FILE:tavrona-lexima-pdf>
  Qt6Core.dll $<TARGET_FILE:Qt6::Core>
  Qt6Gui.dll $<TARGET_FILE:Qt6::Gui>
  Qt6Widgets.dll $<TARGET_FILE:Qt6::Widgets>
  Qt6PrintSupport.dll $<TARGET_FILE:Qt6::PrintSupport>
  Qt6Network.dll $<TARGET_FILE:Qt6::Network>
  plugins/platforms/qwindows.dll $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
  plugins/styles/qwindowsvistastyle.dll $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
  libzip.dll ${LIBZIP_PREFIX}/bin/libzip.dll
  zlib1.dll ${zlib_dll}
  libmicrohttpd-12.dll ${MICROHTTPD_PREFIX}/bin/libmicrohttpd-12.dll
  libqrencode.dll ${QRENCODE_PREFIX}/lib/libqrencode.dll
  translations/qtbase_fr.qm ${QT_FRENCH_TEXTS}
  qt.conf ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf
  libgcc_s_seh-1.dll ${libgcc_dll}
  libstdc++-6.dll ${libstdcxx_dll}
  libwinpthread-1.dll ${winpthread_dll}
  LICENSE.txt ${LEXIMA_GPL3_TEXT})
# The teacher's guide, as the program shows it.
file(GLOB_RECURSE guide_files RELATIVE ${PROJECT_SOURCE_DIR}/resources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/guide/*)
foreach(file ${guide_files})
  list(APPEND package_files ${file} ${PROJECT_SOURCE_DIR}/resources/${file})
endforeach()

set(copy_commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage})
set(nsis_files "")
set(nsis_removals "")
set(folders "")
while(package_files)
  list(POP_FRONT package_files relative source)
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy ${source} ${stage}/${relative})
  get_filename_component(folder ${relative} DIRECTORY)
  string(REPLACE "/" "\\" folder_win "${folder}")
  string(REPLACE "/" "\\" relative_win "${relative}")
  string(APPEND nsis_files "  SetOutPath \"$INSTDIR\\${folder_win}\"\n  File \"${stage}/${relative}\"\n")
  string(APPEND nsis_removals "  Delete \"$INSTDIR\\${relative_win}\"\n")
  while(folder)
    list(APPEND folders ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endwhile()
# Deepest folders first, so that each is empty when its turn comes.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  string(REPLACE "/" "\\" folder_win "${folder}")
  string(APPEND nsis_removals "  RMDir \"$INSTDIR\\${folder_win}\"\n")
endforeach()
file(WRITE ${windows_dir}/files.nsh "${nsis_files}  SetOutPath \"$INSTDIR\"\n")
file(WRITE ${windows_dir}/removals.nsh "${nsis_removals}")

set(installer ${CMAKE_BINARY_DIR}/${package_name}-setup.exe)
set(portable_zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
add_custom_target(windows-package
  ${copy_commands}
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${PROJECT_VERSION} -DVERSION_QUAD=${lexima_version_quad}
    -DSTAGE=${stage} -DFILES=${windows_dir}/files.nsh -DREMOVALS=${windows_dir}/removals.nsh
    -DASSOCIATIONS=${LEXIMA_KINDS_DIR}/associations.nsh -DDISSOCIATIONS=${LEXIMA_KINDS_DIR}/dissociations.nsh
    -DICON=${lexima_windows_icon} -DOUTFILE=${installer} -DLICENSE=${stage}/LICENSE.txt
    ${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi
  COMMAND ${CMAKE_COMMAND} -E rm -f ${portable_zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${portable_zip} --format=zip ${package_name}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS tavrona-lexima tavrona-lexima-convert tavrona-lexima-pdf lexima_windows_icon
  BYPRODUCTS ${installer} ${portable_zip}
  VERBATIM)
