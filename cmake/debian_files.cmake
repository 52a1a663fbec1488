# Run by CPack in the staging directory before the Debian package is built:
# adds what Debian asks of every package beyond the installation itself, a
# copyright file and a compressed change log, and compresses the manual page.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/arcwinder)
if(NOT IS_DIRECTORY ${doc})
  message(FATAL_ERROR "debian_files.cmake: no ${doc} in the staging directory")
endif()

function(compress file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot compress ${file}")
  endif()
endfunction()

file(READ ${CPACK_ARCWINDER_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence_paragraphs "${licence}")
string(REGEX REPLACE "\n" "\n " licence_indented "${licence_paragraphs}")
file(WRITE ${doc}/copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: arcwinder

Files: *
Copyright: 2026 The Arcwinder developers
License: Expat
 ${licence_indented}
")
file(READ ${doc}/copyright copyright)
string(REGEX REPLACE " +\n" "\n" copyright "${copyright}")
string(REGEX REPLACE "\n+$" "\n" copyright "${copyright}")
file(WRITE ${doc}/copyright "${copyright}")
file(REMOVE ${doc}/LICENSE)

string(TIMESTAMP changed "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog "arcwinder (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Packaged with CPack from the project's own build.

 -- ${CPACK_PACKAGE_CONTACT}  ${changed}
")
compress(${doc}/changelog)
compress(${root}/share/man/man1/arcwinder.1)
