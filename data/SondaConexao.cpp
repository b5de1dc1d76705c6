#include "data/SondaConexao.h"

#include <ibase.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <array>

// Why the connection may attach here before Qt's driver does: a server that accepts the connection
// and never answers keeps the Firebird client waiting for ConnectionTimeout (180 s by default) on
// every attempt. The client takes a shorter wait from the attach parameters (isc_dpb_connect_timeout)
// or from firebird.conf, which it reads once per process; Qt 6.4's QIBASE builds the attach
// parameters itself from the user, password, character set and role only. Where the process's own
// firebird.conf carries the connection file's limit (Debian, ConfiguracaoFirebird.h), QIBASE's attach
// is bounded by it and nothing more is done. Elsewhere (Windows, an operator's FIREBIRD, a limit
// edited since the process's first connection) the connection first attaches through the client
// library with the limit in the attach parameters and detaches; QIBASE attaches only after that
// answer. That extra attach costs one login on a server that answers (35 to 60 ms on the loopback).

bool EnderecoDeServidor(QStringView database) {
  database = database.trimmed();
  if (database.startsWith(u"\\\\") || database.startsWith(u"//")) return true;  // Windows network name
  if (database.contains(u"://")) return true;  // inet://, inet4://, inet6://, xnet://, wnet://
  const qsizetype doisPontos = database.indexOf(u':');
  // "C:\..." is a drive letter; one more character before the colon is a host name.
  return doisPontos > 1;
}

bool EsgotouOTempo(qint64 decorridoMs, int segundos) {
  // The client says "connection rejected" when its wait ends, as when a server refuses the protocol;
  // the time tells the two apart.
  return decorridoMs >= qint64(segundos) * 1000 - 250;
}

namespace {

// One clumplet of the attach parameters: tag, length, bytes (the client takes at most 255).
void acrescentar(QByteArray& dpb, char item, QByteArray valor) {
  valor.truncate(255);
  dpb.append(item);
  dpb.append(static_cast<char>(valor.size()));
  dpb.append(valor);
}

QString mensagemDoCliente(const ISC_STATUS* status) {
  QString mensagem;
  std::array<char, 512> linha{};
  const ISC_STATUS* vetor = status;
  while (fb_interpret(linha.data(), linha.size(), &vetor) > 0) {
    if (!mensagem.isEmpty()) mensagem += QStringLiteral(" - ");
    mensagem += QString::fromLocal8Bit(linha.data());
  }
  return mensagem;
}

}  // namespace

ResultadoSonda SondarServidor(const DadosAcesso& acesso, int segundos) {
  QByteArray dpb;
  dpb.append(static_cast<char>(isc_dpb_version1));
  acrescentar(dpb, isc_dpb_user_name, acesso.usuario.toLocal8Bit());
  acrescentar(dpb, isc_dpb_password, acesso.senha.toLocal8Bit());
  acrescentar(dpb, isc_dpb_lc_ctype, acesso.charset.toLocal8Bit());
  if (!acesso.papel.isEmpty()) acrescentar(dpb, isc_dpb_sql_role_name, acesso.papel.toLocal8Bit());
  // A number clumplet: four bytes, least significant first.
  dpb.append(static_cast<char>(isc_dpb_connect_timeout));
  dpb.append(char(4));
  for (int i = 0; i < 4; ++i) dpb.append(static_cast<char>((quint32(segundos) >> (8 * i)) & 0xFF));

  const QByteArray nome = acesso.database.toLocal8Bit();
  ISC_STATUS_ARRAY status{};
  isc_db_handle banco = 0;
  QElapsedTimer relogio;
  relogio.start();
  isc_attach_database(status, 0, nome.constData(), &banco, static_cast<short>(dpb.size()), dpb.constData());
  const qint64 decorrido = relogio.elapsed();
  dpb.fill('\0');  // the password

  ResultadoSonda resultado;
  if (status[0] == 1 && status[1] != 0) {
    resultado.erro = mensagemDoCliente(status);
    resultado.semResposta = EsgotouOTempo(decorrido, segundos);
    return resultado;
  }
  isc_detach_database(status, &banco);
  resultado.conectou = true;
  return resultado;
}
