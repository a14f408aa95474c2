# The documents every installation carries: the manual pages in section 1
# (with the version and release date put in), and in the package's
# documentation folder the copyright file (machine-readable, as it is) and
# the changelog. Compressed as Debian's policy asks, gzip -9n: the best
# compression, no name or time stamp inside, so the same sources give the
# same bytes.
set(riemann_document_dir ${CMAKE_CURRENT_BINARY_DIR}/documents)
set(riemann_compressed_documents "")

function(riemann_compressed_document source name how)
  configure_file(${source} ${riemann_document_dir}/${name} ${how})
  add_custom_command(OUTPUT ${riemann_document_dir}/${name}.gz
    COMMAND gzip -9 -n -f -k ${name}
    WORKING_DIRECTORY ${riemann_document_dir}
    DEPENDS ${riemann_document_dir}/${name}
    VERBATIM)
  set(riemann_compressed_documents ${riemann_compressed_documents} ${riemann_document_dir}/${name}.gz PARENT_SCOPE)
endfunction()

riemann_compressed_document(${CMAKE_CURRENT_LIST_DIR}/../man/rearrange.1.in rearrange.1 @ONLY)
install(FILES ${riemann_document_dir}/rearrange.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET riemann-series)
  riemann_compressed_document(${CMAKE_CURRENT_LIST_DIR}/../man/riemann-series.1.in riemann-series.1 @ONLY)
  install(FILES ${riemann_document_dir}/riemann-series.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
riemann_compressed_document(${CMAKE_CURRENT_LIST_DIR}/changelog changelog COPYONLY)
add_custom_target(compressed_documents ALL DEPENDS ${riemann_compressed_documents})

set(riemann_package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/riemann-series)
install(FILES ${riemann_document_dir}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${riemann_package_doc_dir})
