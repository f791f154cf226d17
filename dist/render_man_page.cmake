# SPDX-License-Identifier: GPL-3.0-or-later
# One man page: SOURCE (scdoc, with @VERSION@ to fill in) to OUTPUT (.1.gz).
# Run as cmake -DSCDOC=... -DGZIP=... -DVERSION=... -DEPOCH=... -DSOURCE=... -DOUTPUT=... -P
# EPOCH: the release's date in seconds since 1970, the date scdoc puts in the
# page's footer (the day it ran, without SOURCE_DATE_EPOCH).
get_filename_component(name ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(PROJECT_VERSION ${VERSION})
configure_file(${SOURCE} ${folder}/${name}.scd @ONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCH} ${SCDOC} INPUT_FILE ${folder}/${name}.scd OUTPUT_FILE ${folder}/${name}
                RESULT_VARIABLE scdoc_status)
if(NOT scdoc_status EQUAL 0)
  message(FATAL_ERROR "scdoc failed on ${SOURCE}")
endif()
execute_process(COMMAND ${GZIP} -9nf ${folder}/${name} RESULT_VARIABLE gzip_status)
if(NOT gzip_status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${folder}/${name}")
endif()
