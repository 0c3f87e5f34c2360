# The newest entries of the Debian changelog and the AppStream releases name
# the project's version, so a release cannot go out with notes of the last one.
# Run with -DVERSION=X.Y.Z -DPACKAGING=<source>/packaging.
file(STRINGS ${PACKAGING}/debian/changelog changelog LIMIT_COUNT 1)
if(NOT changelog MATCHES "^korvel-controller \\(${VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "debian/changelog starts with '${changelog}', not version ${VERSION}")
endif()
file(READ ${PACKAGING}/com.korvel.controller.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metainfo's newest release is not ${VERSION}")
endif()
