# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes the package (CPACK_PROJECT_CONFIG_FILE).
# The archives' file times are the release's, for any cpack run.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TARVEX_RELEASE_EPOCH})
