#include "cargabal/Registro.h"

#include "cargabal/Primitivas.h"
#include "cargabal/Windows1252.h"

namespace cargabal {

void Registro::acrescentar(const char* campo, const QString& gravado, int largura) {
  if (m_marcarCampos)
    m_campos.push_back({QString::fromUtf8(campo), static_cast<int>(m_linha.size()), largura});
  m_linha.append(gravado);
}

void Registro::verificarNumero(const char* campo, const QString& digitos, const QString& valor, int largura) {
  if (largura > 0 && digitos.size() > largura) {
    m_notas.push_back({campo, valor, m_linha.right(largura), MotivoNota::DigitosPerdidos});
  } else if (digitos.startsWith(u'-')) {
    m_notas.push_back({campo, valor, m_linha.right(largura), MotivoNota::SinalNegativo});
  }
}

void Registro::verificarTexto(const char* campo, const QString& valor, const QString& gravado, int largura) {
  if (largura > 0 && valor.size() > largura) {
    m_notas.push_back({campo, valor, gravado, MotivoNota::TextoCortado});
  } else if (!RepresentavelWindows1252(gravado)) {
    QByteArray bytes;
    CodificarWindows1252(gravado, bytes);
    m_notas.push_back({campo, valor, QString::fromLatin1(bytes), MotivoNota::CaractereSemCodigo});
  }
}

Registro& Registro::inteiro(const char* campo, int64_t valor, int largura, QChar preenchimento) {
  const QString digitos = QString::number(valor);
  acrescentar(campo, CompletarEsquerda(digitos, largura, preenchimento), largura);
  verificarNumero(campo, digitos, digitos, largura);
  return *this;
}

Registro& Registro::decimal(const char* campo, Dinheiro valor, int largura, int decimais,
                            QChar preenchimento) {
  return escalado(campo, valor.escaladoTruncado(decimais), valor, largura, preenchimento);
}

Registro& Registro::escalado(const char* campo, int64_t escalado, Dinheiro valor, int largura,
                             QChar preenchimento) {
  const QString digitos = QString::number(escalado);
  acrescentar(campo, CompletarEsquerda(digitos, largura, preenchimento), largura);
  verificarNumero(campo, digitos, valor.texto(), largura);
  return *this;
}

Registro& Registro::texto(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const QString gravado = CompletarDireita(valor, largura, preenchimento);
  acrescentar(campo, gravado, largura);
  verificarTexto(campo, valor, gravado, largura);
  return *this;
}

Registro& Registro::textoEsquerda(const char* campo, const QString& valor, int largura, QChar preenchimento) {
  const QString gravado = CompletarEsquerda(valor, largura, preenchimento);
  acrescentar(campo, gravado, largura);
  verificarTexto(campo, valor, gravado, largura);
  return *this;
}

Registro& Registro::codigo(const char* campo, const QString& valor) {
  acrescentar(campo, valor, static_cast<int>(valor.size()));
  return *this;
}

Registro& Registro::livre(const char* campo, const QString& valor) {
  acrescentar(campo, valor, static_cast<int>(valor.size()));
  verificarTexto(campo, valor, valor, 0);
  return *this;
}

Registro& Registro::constante(QStringView valor) {
  if (m_marcarCampos)
    m_campos.push_back({QLatin1Char('"') + valor.toString() + QLatin1Char('"'),
                        static_cast<int>(m_linha.size()), static_cast<int>(valor.size())});
  m_linha.append(valor);
  return *this;
}

Registro& Registro::repetir(char16_t caractere, int quantos) {
  if (quantos <= 0) return *this;
  if (m_marcarCampos)
    m_campos.push_back({caractere == u' ' ? QStringLiteral("brancos") : QStringLiteral("zeros"),
                        static_cast<int>(m_linha.size()), quantos});
  m_linha.append(QString(quantos, QChar(caractere)));
  return *this;
}

Registro& Registro::controle(const char* nome, char16_t caractere) {
  acrescentar(nome, QString(QChar(caractere)), 1);
  return *this;
}

}  // namespace cargabal
