# Compiles the generated version record with the MinGW resource compiler and
# reads the compiled resource back to check its strings.
if(NOT WINDRES)
  message(FATAL_ERROR "x86_64-w64-mingw32-windres is not installed")
endif()
execute_process(COMMAND ${WINDRES} --preprocessor=cpp -i ${RC} -O coff -o ${WORK}/vortan.res.o
                RESULT_VARIABLE rc ERROR_VARIABLE log)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "windres failed:\n${log}")
endif()
execute_process(COMMAND ${WINDRES} -i ${WORK}/vortan.res.o -O rc
                OUTPUT_VARIABLE back RESULT_VARIABLE rc)
foreach(expected
    "FILEVERSION 1, 0, 4, 25" "PRODUCTVERSION 1, 0, 4, 25"
    "VALUE \"CompanyName\", \"Telmar\"" "VALUE \"FileDescription\", \"Vortan\""
    "VALUE \"OriginalFilename\", \"Vortan.exe\"" "VALUE \"ProductVersion\", \"1.04\""
    "VALUE \"FileVersion\", \"1.0.4.25\"" "BLOCK \"041504E2\"" "0x415, 1250")
  string(FIND "${back}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the version record lacks ${expected}:\n${back}")
  endif()
endforeach()
