# What Vortan.exe needs beside it on Windows: Qt's libraries, the platform
# and style plugins, the run-time of MinGW-w64 GCC that Qt's libraries link
# to, and Qt's own Polish texts (the Undo, Copy and Paste of the fields'
# menus); for the network response window, QCustomPlot and Qt Print Support.
# qt.conf tells Qt to look for its plugins and translations in the program's
# folder. Every library goes without its debugging sections (MinGW-w64's
# libstdc++-6.dll alone is 23.7 MB with them), and the full copyright notices
# of the libraries, as Debian records them for the source packages they are
# built from, go into licences/.

# The compiler's DLLs: where the compiler says (Debian's MinGW-w64 keeps
# them among its libraries) or beside the compiler (MSYS2).
function(vortan_find_compiler_dll out name)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE said OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(said_dir "${said}" DIRECTORY)
  get_filename_component(compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
  string(MAKE_C_IDENTIFIER "VORTAN_DLL_${name}" var)
  find_file(${var} ${name} PATHS ${said_dir} ${compiler_dir}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "${name} of the compiler was not found; set ${var}")
  endif()
  set(${out} ${${var}} PARENT_SCOPE)
endfunction()

# Installs the files and strips the debugging sections from the installed
# copies (never from the files themselves). A file is a path or
# $<TARGET_FILE:target>.
function(vortan_install_stripped destination)
  install(FILES ${ARGN} DESTINATION ${destination})
  if(NOT CMAKE_STRIP)
    message(WARNING "No strip tool for this target: the libraries beside the program "
                    "keep their debugging sections")
    return()
  endif()
  foreach(file IN LISTS ARGN)
    if(file MATCHES "^\\$<TARGET_FILE:(.+)>$")
      set(name "$<TARGET_FILE_NAME:${CMAKE_MATCH_1}>")
    else()
      get_filename_component(name "${file}" NAME)
    endif()
    install(CODE "execute_process(
      COMMAND \"${CMAKE_STRIP}\" --strip-debug
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
endfunction()

# Debian's copyright file of a package the shipped libraries come from: the
# first of the packages named that is installed on the build machine.
function(vortan_find_debian_copyright out)
  string(TOUPPER "VORTAN_COPYRIGHT_${out}" var)
  set(dirs)
  foreach(package IN LISTS ARGN)
    list(APPEND dirs /usr/share/doc/${package})
  endforeach()
  find_file(${var} copyright PATHS ${dirs} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    list(JOIN ARGN ", " names)
    message(FATAL_ERROR "The copyright notice of the libraries from ${names} was not found; "
                        "set ${var} to it (Debian's /usr/share/doc/<package>/copyright)")
  endif()
  set(${out} ${${var}} PARENT_SCOPE)
endfunction()

function(vortan_install_windows_runtime destination)
  set(dlls)
  foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    vortan_find_compiler_dll(dll ${name})
    list(APPEND dlls ${dll})
  endforeach()
  vortan_install_stripped(${destination} ${dlls})
  vortan_install_stripped(${destination}
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
  vortan_install_stripped(${destination}/platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
  vortan_install_stripped(${destination}/styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

  # The response window's module (installed beside the program with its
  # target) draws with QCustomPlot, which prints through Qt Print Support.
  if(TARGET vortan_response)
    if(NOT TARGET Qt6::PrintSupport)
      find_package(Qt6 QUIET COMPONENTS PrintSupport)
    endif()
    if(TARGET Qt6::PrintSupport)
      vortan_install_stripped(${destination} $<TARGET_FILE:Qt6::PrintSupport>)
    endif()
    if(TARGET Qt6::QWindowsPrinterSupportPlugin)
      vortan_install_stripped(${destination}/printsupport
                              $<TARGET_FILE:Qt6::QWindowsPrinterSupportPlugin>)
    endif()
    # built into Qt's folder by scripts/build-qt-windows.sh
    if(NOT TARGET QCustomPlotQt6::QCustomPlotQt6)
      find_package(QCustomPlotQt6 QUIET CONFIG)
    endif()
    if(TARGET QCustomPlotQt6::QCustomPlotQt6)
      vortan_install_stripped(${destination} $<TARGET_FILE:QCustomPlotQt6::QCustomPlotQt6>)
    else()
      find_file(VORTAN_QCUSTOMPLOT_DLL NAMES libQCustomPlotQt6.dll QCustomPlotQt6.dll
                PATHS ${QT6_INSTALL_PREFIX}/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
      if(NOT VORTAN_QCUSTOMPLOT_DLL)
        message(FATAL_ERROR "QCustomPlot for Windows, which the response window needs, was "
                            "not found in ${QT6_INSTALL_PREFIX}/bin; set VORTAN_QCUSTOMPLOT_DLL")
      endif()
      vortan_install_stripped(${destination} ${VORTAN_QCUSTOMPLOT_DLL})
    endif()
  endif()

  # Qt's translations are the same files on every system: the build
  # machine's serve.
  find_file(VORTAN_QTBASE_PL qtbase_pl.qm
            PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VORTAN_QTBASE_PL)
    message(FATAL_ERROR "Qt's Polish translation qtbase_pl.qm was not found "
                        "(Debian: qt6-translations-l10n); set VORTAN_QTBASE_PL")
  endif()
  install(FILES ${VORTAN_QTBASE_PL} DESTINATION ${destination})

  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
       "[Paths]\nPrefix = .\nPlugins = .\nTranslations = .\n")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt.conf DESTINATION ${destination})

  # The libraries' notices (THIRD-PARTY.txt says which is which): Qt, with
  # the parts of other projects built into it, and QCustomPlot are built
  # from Debian's source packages of the versions the build machine has
  # (scripts/build-qt-windows.sh); the MinGW-w64 run-time is the installed
  # one itself.
  vortan_find_debian_copyright(qt libqt6core6t64 libqt6core6)
  vortan_find_debian_copyright(gcc gcc-mingw-w64-x86-64-posix-runtime
                               gcc-mingw-w64-x86-64-win32-runtime gcc-mingw-w64-base)
  vortan_find_debian_copyright(winpthreads mingw-w64-x86-64-dev mingw-w64-common)
  install(FILES ${qt} DESTINATION ${destination}/licences RENAME qt6-base.txt)
  install(FILES ${gcc} DESTINATION ${destination}/licences RENAME gcc-mingw-w64.txt)
  install(FILES ${winpthreads} DESTINATION ${destination}/licences RENAME mingw-w64.txt)
  if(TARGET vortan_response)
    vortan_find_debian_copyright(qcustomplot libqcustomplot2.1-qt6 libqcustomplot-dev)
    install(FILES ${qcustomplot} DESTINATION ${destination}/licences RENAME qcustomplot.txt)
  endif()
endfunction()
