# Builds the .deb into a scratch folder and checks its control fields and
# file list; nothing is installed on the machine.
if(NOT DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb is not installed")
endif()
set(out ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB -B ${out} WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB debs ${out}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb, found: ${debs}")
endif()

function(expect_field field pattern)
  execute_process(COMMAND ${DPKG_DEB} -f ${debs} ${field} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${field}: '${value}' does not match '${pattern}'")
  endif()
endfunction()
expect_field(Package "^vortan$")
expect_field(Version "^${VERSION}$")
expect_field(Architecture "^[a-z0-9]+$")
expect_field(Depends "libqt6widgets6")
expect_field(Depends "libqt6gui6")
expect_field(Depends "libqt6core6")
expect_field(Depends "qt6-qpa-plugins")
expect_field(Depends "libqcustomplot2.1-qt6")
expect_field(Depends "libqt6printsupport6")
expect_field(Recommends "fonts-wine")
expect_field(Recommends "fonts-liberation")

execute_process(COMMAND ${DPKG_DEB} -c ${debs} OUTPUT_VARIABLE files)
foreach(path
    "bin/Vortan"
    "share/applications/${APP_ID}.desktop"
    "share/metainfo/${APP_ID}.metainfo.xml"
    "share/icons/hicolor/16x16/apps/${APP_ID}.png"
    "share/icons/hicolor/32x32/apps/${APP_ID}.png"
    "share/icons/hicolor/48x48/apps/${APP_ID}.png"
    "share/icons/hicolor/64x64/apps/${APP_ID}.png"
    "share/icons/hicolor/128x128/apps/${APP_ID}.png"
    "share/icons/hicolor/256x256/apps/${APP_ID}.png")
  string(FIND "${files}" "/usr/${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks /usr/${path}:\n${files}")
  endif()
endforeach()
# the response window's module, in the program's library folder
if(RESPONSE_MODULE AND NOT files MATCHES "/usr/lib[^\n ]*/vortan/vortan_response\\.so")
  message(FATAL_ERROR "the package lacks the response window's module:\n${files}")
endif()
# the response window's module, in the program's library folder
if(RESPONSE_MODULE AND NOT files MATCHES "/usr/lib[^\n ]*/vortan/vortan_response\\.so")
  message(FATAL_ERROR "the package lacks the response window's module:\n${files}")
endif()
file(REMOVE_RECURSE ${out})
